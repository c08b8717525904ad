"""Reads clearloft --export output from standard input with Python's own csv or json module
and writes the rows back as JSON lines, paths as the bytes they name, so that a test can
compare them with the window's table."""
import base64
import csv
import io
import json
import sys

fmt = sys.argv[1]
text = sys.stdin.buffer.read().decode("utf-8")
rows = []
if fmt == "csv":
    reader = csv.reader(io.StringIO(text, newline=""))
    header = next(reader)
    assert header == ["name", "type", "bytes", "bytes on disk", "change in bytes", "path"], header
    for name, kind, size, on_disk, change, path in reader:
        rows.append({"name": name, "type": kind, "bytes": int(size),
                     "bytes_on_disk": int(on_disk), "change": change, "path": path})
else:
    for row in json.loads(text):
        assert isinstance(row["bytes"], int) and isinstance(row["bytes_on_disk"], int)
        assert not (row["incomplete"] and row["change_bytes"] is not None), row
        change = ("new" if row["new"] else "incomplete" if row["incomplete"]
                  else "" if row["change_bytes"] is None else str(row["change_bytes"]))
        rows.append({"name": row["name"], "type": row["type"], "bytes": row["bytes"],
                     "bytes_on_disk": row["bytes_on_disk"], "change": change,
                     "path": row["path"],
                     "path_hex": base64.b64decode(row["path_base64"]).hex()})
for row in rows:
    print(json.dumps(row, ensure_ascii=True))
