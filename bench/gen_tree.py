#!/usr/bin/env python3
"""Builds a deterministic folder tree for the scan benchmark, and the totals a scan must give.

    gen_tree.py DEST EXPECTED_FILE [--shape a|b|c|d|e] [--files N] [--folders M] [--seed S]

DEST must not exist yet. Every file is sparse (made with ftruncate), so the disk holds next to
nothing whatever the sizes say. The shapes:
  a  a used home folder (the default): a few dozen direct children, one or two of them holding
     most of the folders, nesting up to 12 levels, many small files and a few of several GB.
     Among the entries are symbolic links (to files, to folders, dangling, and loops back up
     the tree), FIFOs, sockets, hard links, empty folders, hidden names, a name starting with
     '-' and a name that is not valid UTF-8. 200,000 files in 20,000 folders by default.
  b  5,000 small direct children: 4,000 folders of a few dozen files, some with a sub-folder
     or two, and 1,000 files. 150,000 files by default.
  c  one direct child holding everything: shape a, the same size, inside a single folder.
  d  one folder of 1,000,000 files (--files) beside one small file.
  e  12 levels deep everywhere: 20 direct children, each folder of the top three levels holding
     three sub-folders and every deeper one a single sub-folder, down to 12 levels below DEST;
     the files spread evenly over every level. 200,000 files by default.

EXPECTED_FILE gets one line per direct child that a scan with no threshold lists, as
"<bytes>\\t<name>\\n" with the name's raw bytes, largest first (ties by name; a scan breaks ties
by listing order, so compare as multisets). The totals are the generator's own bookkeeping,
not a walk of the tree, and follow the scanner's rules:
  - a direct child that is a regular file counts its own length;
  - a direct child folder is depth 0; it counts the regular files directly in it and in the
    folders below it down to depth 9; folders at depth 10 and deeper count nothing;
  - links, FIFOs and sockets count nothing and are never listed; a file with several names
    counts once per name.
"""

import argparse
import os
import random
import socket
import sys
from collections import Counter

MAX_DEPTH = 11  # deepest folder: 12 levels below DEST, the direct children being level 1
COUNTED_DEPTH = 10  # folders at this depth and deeper count nothing

FOLDER_WORDS = [
    "src", "lib", "include", "assets", "docs", "test", "build", "cache", "data", "config",
    "images", "thumbs", "vendor", "modules", "packages", "backup", "archive", "tmp", "logs",
    "output", "resources", "fonts", "icons", "scripts", "share", "local", "models", "raw",
    "export", "album", "season", "project", "chapter", "draft", "release", "snapshots",
]
FILE_WORDS = [
    "index", "main", "report", "photo", "IMG", "notes", "invoice", "track", "video", "readme",
    "chunk", "blob", "part", "module", "data", "image", "scan", "backup", "log", "page",
]
EXTENSIONS = [
    ".txt", ".jpg", ".png", ".pdf", ".js", ".py", ".c", ".h", ".json", ".mp3", ".mp4", ".log",
    ".o", ".so", ".zip", ".tar.gz", ".iso", ".qcow2", ".html", ".css", ".md", "",
]
TOP_FOLDERS = [
    b"Documents", b"Downloads", b"Music", b"Pictures", b"Videos", b"Desktop", b"projects",
    b"src", b"node_modules", b"VirtualBox VMs", b"games", b"backup", b"Photos 2019",
    b".cache", b".local", b".config", b".mozilla", b".cargo", b"-notes", b"R\xe9sum\xe9s",
    b"snap", b"go", b"opt", b"mail", b"Dropbox", b"android-sdk", b"datasets", b"builds",
    b"Zotero", b"recordings", b"thesis", b"website", b"ebooks", b"old-laptop", b"scans",
    b"podcasts", b"toolchains", b"containers", b"notebooks", b"steam",
]


class Folder:
    __slots__ = ("path", "depth", "top", "branch", "names")

    def __init__(self, path, depth, top, branch):
        self.path = path
        self.depth = depth  # direct child of DEST = 0; None for DEST itself
        self.top = top  # the direct child it lies in; None for DEST itself
        self.branch = branch  # the folder of Tree.base it lies in; its name
        self.names = set()

    def new_name(self, base, ext=b""):
        name = base + ext
        n = 1
        while name in self.names:
            n += 1
            name = b"%s-%d%s" % (base, n, ext)
        self.names.add(name)
        return name


def log_uniform(rng, low, high):
    return int(round(low * (high / low) ** rng.random()))


def file_size(rng):
    """Many small files, fewer middling ones, a few of several GB."""
    u = rng.random()
    if u < 0.03:
        return 0
    if u < 0.45:
        return log_uniform(rng, 1, 4 << 10)
    if u < 0.80:
        return log_uniform(rng, 4 << 10, 256 << 10)
    if u < 0.96:
        return log_uniform(rng, 256 << 10, 16 << 20)
    if u < 0.997:
        return log_uniform(rng, 16 << 20, 512 << 20)
    return log_uniform(rng, 512 << 20, 4 << 30)


class Tree:
    def __init__(self, dest, rng):
        self.rng = rng
        self.root = Folder(dest, None, None, None)
        self.base = self.root  # where a home-folder shape puts its direct children
        self.folders = []  # every folder below DEST, parents before children
        self.top_sizes = {}  # direct child name -> expected total
        self.top_files = {}  # direct child file name -> its length
        self.stats = Counter()
        self.file_paths = []  # (path, size, folder) of every regular file, for hard links

    def mkdir(self, parent, name):
        path = parent.path + b"/" + name
        os.mkdir(path)
        branch = name if parent is self.base else parent.branch
        if parent.depth is None:
            folder = Folder(path, 0, name, branch)
            self.top_sizes[name] = 0
        else:
            folder = Folder(path, parent.depth + 1, parent.top, branch)
        self.folders.append(folder)
        self.stats["folders"] += 1
        return folder

    def count(self, folder, name, size):
        if folder.depth is None:
            self.top_files[name] = self.top_files.get(name, 0) + size
        elif folder.depth < COUNTED_DEPTH:
            self.top_sizes[folder.top] += size
        else:
            self.stats["files beyond the depth limit"] += 1

    def add_file(self, folder, size, name=None):
        if name is None:
            name = folder.new_name(self.rng.choice(FILE_WORDS).encode()
                                   + b"_%d" % self.rng.randrange(100000),
                                   self.rng.choice(EXTENSIONS).encode())
        else:
            folder.names.add(name)
        path = folder.path + b"/" + name
        fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o644)
        try:
            os.ftruncate(fd, size)
        finally:
            os.close(fd)
        self.count(folder, name, size)
        self.file_paths.append((path, size, folder))
        self.stats["files"] += 1
        self.stats["bytes"] += size

    def add_hard_link(self, folder, source):
        path, size, _ = source
        name = folder.new_name(b"hardlink-" + os.path.basename(path))
        os.link(path, folder.path + b"/" + name)
        self.count(folder, name, size)
        self.stats["hard links"] += 1

    def add_symlink(self, folder, target, kind):
        name = folder.new_name(b"link-" + kind.encode())
        os.symlink(target, folder.path + b"/" + name)
        self.stats["symbolic links"] += 1

    def add_fifo(self, folder):
        os.mkfifo(folder.path + b"/" + folder.new_name(b"pipe"))
        self.stats["FIFOs"] += 1

    def add_socket(self, folder):
        # bind() needs a path short enough for sockaddr_un; go through the folder's descriptor.
        name = folder.new_name(b"socket")
        fd = os.open(folder.path, os.O_RDONLY | os.O_DIRECTORY)
        try:
            with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
                s.bind(b"/proc/self/fd/%d/%s" % (fd, name))
        finally:
            os.close(fd)
        self.stats["sockets"] += 1


def build_home(t, n_files, n_folders):
    """Shape a below t.base: DEST itself, or (shape c) its only direct child."""
    rng = t.rng
    root = t.base
    off = 0 if root.depth is None else root.depth + 1  # depth of root's folders

    # Direct child folders, each with a share of the remaining folders (a few hold most).
    n_top = max(4, min(len(TOP_FOLDERS), n_folders // 500))
    tops = [t.mkdir(root, root.new_name(name)) for name in TOP_FOLDERS[:n_top]]
    shares = [rng.paretovariate(1.1) for _ in tops]
    shares[-1] = 0  # one direct child stays empty

    # A chain per kind of depth case, so the limit is exercised whatever the sizes: one folder
    # whose only file lies at depth 9 (counts), one whose only files lie at depth 10 and 11
    # (count nothing), and a deep branch inside the largest direct child.
    def chain(parent, length):
        folder = parent
        for _ in range(length):
            folder = t.mkdir(folder, folder.new_name(rng.choice(FOLDER_WORDS).encode()))
        return folder

    at_limit = t.mkdir(root, root.new_name(b"depth-9-counts"))
    t.add_file(chain(at_limit, 9 - off), 3 << 30)
    beyond = t.mkdir(root, root.new_name(b"depth-10-counts-nothing"))
    deepest = chain(beyond, 10 - off)
    t.add_file(deepest, 2 << 30)
    t.add_file(chain(deepest, 1), 5 << 30)
    largest = tops[max(range(len(tops)), key=lambda i: shares[i])]
    deep = chain(largest, 8 - off)
    t.add_file(deep, 700 << 20)  # depth 8
    deep = chain(deep, 2)
    t.add_file(deep, 900 << 20)  # depth 10
    t.add_file(chain(deep, 1), 1100 << 20)  # depth 11

    # The other folders, each under a randomly chosen folder of its direct child, deep parents
    # less likely: most land 4 to 8 levels down, two or three percent at depth 10 and 11.
    by_top = {top.branch: [top] for top in tops}
    for _ in range(max(0, n_folders - t.stats["folders"])):
        top = rng.choices(tops, shares)[0]
        members = by_top[top.branch]
        while True:
            parent = rng.choice(members)
            if parent.depth < 7 or (parent.depth < MAX_DEPTH
                                    and rng.random() < 0.85 ** (parent.depth - 6)):
                break
        members.append(t.mkdir(parent, parent.new_name(rng.choice(FOLDER_WORDS).encode())))

    # Files: a skewed number per folder; some folders get none.
    special = {tops[-1].branch, at_limit.branch, beyond.branch}
    holders = [f for f in t.folders if f.branch not in special]
    weights = [0.0 if rng.random() < 0.03 else rng.lognormvariate(0, 1.2) for f in holders]
    n_top_files = min(25, n_files // 10)
    t.add_file(root, 0, root.new_name(b"empty.txt"))
    t.add_file(root, 3_900_000_000, root.new_name(b"ubuntu-22.04-desktop-amd64.iso"))
    t.add_file(root, 1 << 20, root.new_name(b".bash_history"))
    t.add_file(root, 1 << 20, root.new_name(b"same-size-1.bin"))
    t.add_file(root, 1 << 20, root.new_name(b"same-size-2.bin"))
    t.add_file(root, 4242, root.new_name(b"caf\xe9 menu.txt"))
    for _ in range(n_top_files - 6):
        t.add_file(root, file_size(rng))
    for folder in rng.choices(holders, weights, k=max(0, n_files - t.stats["files"])):
        t.add_file(folder, file_size(rng))

    # Hard links: each name counts, within one direct child, across two, and at the top.
    big = [fp for fp in t.file_paths if fp[1] >= 64 << 20 and fp[2].depth is not None
           and fp[2].depth < COUNTED_DEPTH]
    for source in rng.sample(big, min(4, len(big))):
        t.add_hard_link(source[2], source)
        t.add_hard_link(rng.choice(tops[:-1]), source)
    if big:
        t.add_hard_link(root, big[0])

    # Links, FIFOs and sockets, at the top and scattered below; none of them counts.
    everywhere = ([root] if root is t.root else []) + t.folders
    t.add_symlink(root, b"ubuntu-22.04-desktop-amd64.iso", "to-file")
    t.add_symlink(root, tops[0].top, "to-folder")
    t.add_symlink(root, b"no-such-target", "dangling")
    t.add_symlink(root, b".", "to-itself")
    t.add_fifo(root)
    t.add_socket(root)
    for _ in range(n_files // 100):
        folder = rng.choice(everywhere)
        kind = rng.random()
        if kind < 0.4 and folder.names:
            t.add_symlink(folder, rng.choice(sorted(folder.names)), "to-sibling")
        elif kind < 0.7:
            t.add_symlink(folder, b"../" * rng.randint(1, 3), "up")
        elif kind < 0.85:
            target = rng.choice(t.folders).path
            t.add_symlink(folder, os.path.relpath(target, folder.path), "to-folder")
        else:
            t.add_symlink(folder, b"missing-%d" % rng.randrange(1000), "dangling")
    for _ in range(max(1, n_files // 4000)):
        t.add_fifo(rng.choice(t.folders))
    for _ in range(max(1, n_files // 40000)):
        t.add_socket(rng.choice(t.folders))



def build_many_children(t, n_files, n_folders):
    """Shape b: 5,000 small direct children."""
    rng, root = t.rng, t.root
    tops = [t.mkdir(root, root.new_name(rng.choice(FOLDER_WORDS).encode()
                                        + b"-%d" % rng.randrange(100000)))
            for _ in range(4000)]
    for _ in range(1000):
        t.add_file(root, file_size(rng))
    folders = list(tops)
    for top in tops:
        for _ in range(rng.choice((0, 0, 0, 1, 1, 2))):
            sub = t.mkdir(top, top.new_name(rng.choice(FOLDER_WORDS).encode()))
            folders.append(sub)
            if rng.random() < 0.2:
                folders.append(t.mkdir(sub, sub.new_name(rng.choice(FOLDER_WORDS).encode())))
    weights = [rng.lognormvariate(0, 0.8) for _ in folders]
    for folder in rng.choices(folders, weights, k=max(0, n_files - t.stats["files"])):
        t.add_file(folder, file_size(rng))
    for _ in range(20):
        folder = rng.choice(folders)
        t.add_symlink(folder, b"../" * rng.randint(1, 2), "up")
        t.add_symlink(root, rng.choice(tops).top, "to-folder")
    t.add_fifo(rng.choice(folders))


def build_flat(t, n_files):
    """Shape d: one folder of n_files files beside one small file. The files are made in a
    tight loop relative to the folder's descriptor, without the per-file bookkeeping."""
    rng, root = t.rng, t.root
    flat = t.mkdir(root, b"flat")
    t.add_file(root, 4096, b"README")
    total = 0
    fd = os.open(flat.path, os.O_RDONLY | os.O_DIRECTORY)
    flags = os.O_WRONLY | os.O_CREAT | os.O_EXCL
    try:
        for i in range(n_files):
            size = file_size(rng) if i % 8 == 0 else log_uniform(rng, 1, 64 << 10)
            f = os.open(b"IMG_%07d.jpg" % i, flags, 0o644, dir_fd=fd)
            try:
                if size:
                    os.ftruncate(f, size)
            finally:
                os.close(f)
            total += size
    finally:
        os.close(fd)
    t.top_sizes[b"flat"] = total
    t.stats["files"] += n_files
    t.stats["bytes"] += total


def build_deep(t, n_files):
    """Shape e: 12 levels deep everywhere, the files spread evenly over every folder."""
    rng, root = t.rng, t.root
    level = [t.mkdir(root, root.new_name(b"tree-%02d" % i)) for i in range(20)]
    while level[0].depth < MAX_DEPTH:
        fan = 3 if level[0].depth < 3 else 1
        level = [t.mkdir(parent, parent.new_name(rng.choice(FOLDER_WORDS).encode()))
                 for parent in level for _ in range(fan)]
    for _ in range(5):
        t.add_file(root, file_size(rng))
    per_folder = max(1, (n_files - t.stats["files"]) // len(t.folders))
    for folder in t.folders:
        for _ in range(rng.randint(0, 2 * per_folder)):
            t.add_file(folder, file_size(rng))
    for _ in range(20):
        t.add_symlink(rng.choice(t.folders), b"../" * rng.randint(1, 3), "up")


def build(dest, shape, n_files, n_folders, rng):
    os.makedirs(dest)
    t = Tree(dest, rng)
    if shape == "a":
        build_home(t, n_files, n_folders)
    elif shape == "b":
        build_many_children(t, n_files, n_folders)
    elif shape == "c":
        t.base = t.mkdir(t.root, b"home")
        build_home(t, n_files, n_folders)
    elif shape == "d":
        build_flat(t, n_files)
    else:
        build_deep(t, n_files)
    depths = Counter(f.depth for f in t.folders)
    t.stats["folder depths"] = " ".join("%d:%d" % kv for kv in sorted(depths.items()))
    return t


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("dest", help="folder to create (must not exist)")
    parser.add_argument("expected", help="file to write the expected totals to")
    parser.add_argument("--shape", choices="abcde", default="a")
    parser.add_argument("--files", type=int, help="default: as the shape says")
    parser.add_argument("--folders", type=int, default=20_000, help="shapes a and c")
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    if args.files is None:
        args.files = {"b": 150_000, "d": 1_000_000}.get(args.shape, 200_000)
    if args.folders < 50 or args.files < 100:
        parser.error("needs at least 100 files and 50 folders")

    dest = os.fsencode(args.dest).rstrip(b"/") or b"/"
    if os.path.lexists(dest):
        sys.exit("gen_tree.py: %s already exists; remove it first" % args.dest)
    tree = build(dest, args.shape, args.files, args.folders, random.Random(args.seed))

    items = list(tree.top_sizes.items()) + list(tree.top_files.items())
    items.sort(key=lambda kv: (-kv[1], kv[0]))
    with open(args.expected, "wb") as out:
        for name, size in items:
            out.write(b"%d\t%s\n" % (size, name))
    for key, value in tree.stats.items():
        print("%s: %s" % (key, value), file=sys.stderr)


if __name__ == "__main__":
    main()
