#pragma once
// The history's schema and its migrations: every version's tables, and the one path that brings
// a database of any earlier version, or a new one, up to the version this build writes
// (history::schema_version). Private to the history.

#include <sqlite3.h>

#include <string>

namespace history::schema {

// Brings the database up to schema_version through every migration, in one transaction that
// reads the version again first: another Clearloft may have brought it up meanwhile. SQLITE_OK,
// or the first error met with `message` in its words, and then nothing changed.
int migrate(sqlite3 *db, std::string &message);

} // namespace history::schema
