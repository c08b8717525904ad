/*
 * Calls the given action on the worker thread, handing it a stop token and a progress callback,
 * and turns its result or its exception into one closing done signal.
 */
#include "ui/removal_thread.h"

#include <exception>
#include <utility>

#include "ui/file_names.h"

RemovalThread::RemovalThread(Remover action, ScannedFolder folder, std::vector<ScanItem> items)
    : QThread(nullptr), action_(std::move(action)), folder_(std::move(folder)),
      items_(std::move(items))
{
}

RemovalThread::~RemovalThread()
{
    // Destroying a QThread whose thread still runs aborts the process.
    request_stop();
    wait();
}

void RemovalThread::request_stop() { stop_.request_stop(); }

void RemovalThread::run()
{
    RemovalControl control;
    control.stop = stop_.get_token();
    control.progress = [this](std::size_t done_count, std::size_t total, const std::string &path) {
        emit progress(static_cast<int>(done_count), static_cast<int>(total), display_name(path));
    };
    // Stays empty when the action throws, so that done then carries just the error. An exception
    // that escaped run() would end the whole process.
    std::vector<RemovalOutcome> outcomes;
    QString error;
    try {
        outcomes = action_(folder_, items_, control);
    } catch (const std::exception &failure) {
        error = shown_controls(QString::fromUtf8(failure.what()));
    } catch (...) {
        error = tr("Unknown error");
    }
    emit done(outcomes, error);
}
