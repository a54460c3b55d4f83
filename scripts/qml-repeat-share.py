#!/usr/bin/env python3
"""Share of QML lines that sit in a six-line run repeated in another document.

Templates the build writes documents from (.qml.in) count as documents.
Lines are normalised as qml-repeats does (stripped; blank, lone braces and // comments are not
part of runs). Numerator: lines covered by some six-line window whose text also stands in at
least one other document of the set. Denominator: non-blank lines of all documents.
Usage: scripts/qml-repeat-share.py DIR [DIR...]   (SHARE_FLAGS=-v lists the documents)
"""
import hashlib, os, sys
N = 6
docs = []
for root in sys.argv[1:]:
    for d, _, files in os.walk(root):
        docs += [os.path.join(d, f) for f in files if f.endswith((".qml", ".qml.in"))]
lines, total, counted = {}, 0, 0
for p in sorted(docs):
    out = []
    for no, raw in enumerate(open(p, encoding="utf-8"), 1):
        s = raw.strip()
        if s:
            total += 1
        if not s or s in ("{", "}", "})", "]") or s.startswith("//"):
            continue
        out.append((no, s))
    counted += len(out)
    lines[p] = out
where = {}
for p, ls in lines.items():
    for i in range(len(ls) - N + 1):
        k = hashlib.sha1("\n".join(s for _, s in ls[i:i + N]).encode()).hexdigest()
        where.setdefault(k, set()).add(p)
covered = 0
per = {}
for p, ls in lines.items():
    hit = set()
    for i in range(len(ls) - N + 1):
        k = hashlib.sha1("\n".join(s for _, s in ls[i:i + N]).encode()).hexdigest()
        if len(where[k]) >= 2:
            hit.update(range(i, i + N))
    covered += len(hit)
    if hit:
        per[p] = len(hit)
print(f"repeated {covered} / non-blank {total} = {100.0 * covered / total:.1f} %;"
      f" / compared lines (no braces, comments) {counted} = {100.0 * covered / counted:.1f} %")
if "-v" in os.environ.get("SHARE_FLAGS", ""):
    for p, c in sorted(per.items(), key=lambda x: -x[1]):
        print(f"  {c:4d} {p}")
