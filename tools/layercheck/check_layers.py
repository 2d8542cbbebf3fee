#!/usr/bin/env python3
"""Fails when an #include in src/ goes against the layer table (src/layers.txt).

Usage: check_layers.py [SRC_DIR]   (default: the src/ beside this tool's folder)

Every .h and .cpp under SRC_DIR must sit in a folder of the table, and each of its
quoted includes (paths from SRC_DIR) must name a file of its own layer or of a layer
(or folder) its `uses` lists; <SDL...> headers need `<SDL>` there. Prints one line
per wrong include and exits 1; exits 0 when all is in order.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
LAYER = re.compile(r'^layer\s+(\w+)\s*:\s*(.*)$')


class TableError(Exception):
    pass


def read_table(path):
    """Returns (layers in order, {folder: layer}, {layer: set of uses})."""
    order, folders, uses = [], {}, {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            m = LAYER.match(line)
            if not m:
                raise TableError(f"{path}:{number}: expected 'layer NAME: FOLDER... [uses ...]'")
            name, rest = m.group(1), m.group(2).split()
            if name in uses:
                raise TableError(f"{path}:{number}: layer {name} is listed twice")
            own = rest[: rest.index("uses")] if "uses" in rest else rest
            allowed = rest[rest.index("uses") + 1:] if "uses" in rest else []
            if not own:
                raise TableError(f"{path}:{number}: layer {name} has no folder")
            for folder in own:
                if folder in folders:
                    raise TableError(f"{path}:{number}: {folder} is in {folders[folder]} already")
                folders[folder] = name
            order.append(name)
            uses[name] = set(allowed)
    src = os.path.dirname(path)
    for name, allowed in uses.items():
        for target in allowed:
            if target != "<SDL>" and target not in uses and not os.path.isdir(os.path.join(src, target)):
                raise TableError(f"{path}: layer {name} uses {target}, which is neither a layer nor a folder")
    return order, folders, uses


def layer_of(rel, folders):
    """The layer of a file (path relative to src/): its folder's, or a /** folder's above it."""
    folder = os.path.dirname(rel)
    if folder in folders:
        return folders[folder]
    best = None
    for entry, name in folders.items():
        if entry.endswith("/**"):
            root = entry[:-3]
            if (folder == root or folder.startswith(root + "/")) and (best is None or len(root) > len(best[0])):
                best = (root, name)
    return best[1] if best else None


def allowed(source_layer, target_rel, target_layer, uses):
    if target_layer == source_layer:
        return True
    granted = uses[source_layer]
    if target_layer in granted:
        return True
    folder = os.path.dirname(target_rel)
    return any(folder == g or folder.startswith(g + "/") for g in granted if g not in uses and g != "<SDL>")


def check(src):
    _, folders, uses = read_table(os.path.join(src, "layers.txt"))
    problems = []
    for dirpath, _, files in sorted(os.walk(src)):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(dirpath, name)
            rel = os.path.relpath(path, src)
            layer = layer_of(rel, folders)
            if layer is None:
                problems.append(f"src/{rel}: its folder is in no layer of src/layers.txt")
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            for m in INCLUDE.finditer(text):
                line = text.count("\n", 0, m.start()) + 1
                kind, target = m.group(1), m.group(2)
                if kind == "<":
                    if target.startswith("SDL") and "<SDL>" not in uses[layer]:
                        problems.append(f"src/{rel}:{line}: includes <{target}>; {layer} reaches SDL only through the engine")
                    continue
                if not os.path.exists(os.path.join(src, target)):
                    continue  # a header beside the file, or one of a library's
                target_layer = layer_of(target, folders)
                if target_layer is None or not allowed(layer, target, target_layer, uses):
                    problems.append(f"src/{rel}:{line}: includes {target} ({target_layer or 'no layer'}), "
                                    f"which {layer} may not use")
    return problems


def main(argv):
    src = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src")
    try:
        problems = check(os.path.normpath(src))
    except TableError as e:
        print(e)
        return 1
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) against the layers of src/layers.txt")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
