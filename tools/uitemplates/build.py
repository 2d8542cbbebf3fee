"""Writes the economy's screen templates to assets/templates/ui/.

    python3 tools/uitemplates/build.py

Change the layout in economy.py (shared pieces in kit.py), not in the JSON it writes.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

import economy  # noqa: E402

if __name__ == "__main__":
    for path in economy.build():
        print(os.path.relpath(path))
