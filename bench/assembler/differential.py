#!/usr/bin/env python3
"""Differential check of two vantle-cli builds' assembler.

Runs `asm` of both programs on the fuzz corpus and on generated sources
(valid programs, near misses, every error the parser reports, odd bytes and
line breaks) and compares their messages, exit statuses and images byte for
byte.

    bench/assembler/differential.py OLD/vantle-cli NEW/vantle-cli [--count 3000] [--seed 1]
"""
import argparse
import os
import random
import subprocess
import sys
import tempfile

MNEMONICS = ["halt", "move", "addi", "addf", "or", "and", "xor", "ror", "load",
             "store", "jmpEQ", "jmpLE", "jmp", "org", "db"]
WORDS = MNEMONICS + ["mul", "nop", "R", "R16", "RG", "r0", "rf", "RA", "x", "_a", "#b", "~c"]


def case(word, rnd):
    choice = rnd.random()
    if choice < 0.6:
        return word
    if choice < 0.8:
        return word.upper()
    return "".join(c.upper() if rnd.random() < 0.5 else c.lower() for c in word)


def number(rnd):
    value = rnd.choice([0, 1, 15, 16, 127, 128, 255, 256, 300, -1, -128, -129,
                        rnd.randint(-300, 600), 2**31 - 1, 2**31, 2**40])
    form = rnd.randint(0, 9)
    magnitude = abs(value)
    sign = "-" if value < 0 else ""
    if form == 0:
        return "$%X" % magnitude if not sign else "-%d" % magnitude
    if form == 1:
        return "0x%x" % magnitude
    if form == 2:
        return "0%Xh" % magnitude
    if form == 3:
        return sign + bin(magnitude)[2:] + "b"
    if form == 4:
        return sign + "%dd" % magnitude
    if form == 5:
        return rnd.choice(["$", "0x", "h", "-", "12z", "0xg", "1-2", "99999999999", "0012",
                           "-0", "$-1", "1b2", "FFh", "0FFH", "10B", "-$1"])
    return sign + str(magnitude)


def register(rnd):
    if rnd.random() < 0.9:
        return case("R%X" % rnd.randint(0, 15), rnd)
    return rnd.choice(["R", "R16", "RG", "Rx", "R00"])


def label(rnd, labels):
    if labels and rnd.random() < 0.7:
        return rnd.choice(labels)
    name = rnd.choice(["a", "loop", "end", "data", "L", "x_1", "#z", "~q", "txt"])
    name += str(rnd.randint(0, 30))
    labels.append(name)
    return name


def string(rnd):
    quote = rnd.choice("'\"")
    body = "".join(rnd.choice("abc XYZ,;:[]'\"\t09") for _ in range(rnd.randint(0, 12)))
    body = body.replace(quote, "") if rnd.random() < 0.8 else body
    return quote + body + (quote if rnd.random() < 0.85 else "")


def operand(rnd, labels):
    kind = rnd.randint(0, 9)
    if kind < 3:
        return register(rnd)
    if kind < 5:
        return number(rnd)
    if kind < 7:
        return label(rnd, labels)
    if kind == 7:
        return "[" + rnd.choice([register(rnd), number(rnd), label(rnd, labels)]) + \
            ("]" if rnd.random() < 0.85 else "")
    if kind == 8:
        return string(rnd)
    return rnd.choice(["", ",", "=", "<=", "<", ":", "]", "[", "@", "?!", "R0", "\x00", "\xe9"])


def statement(rnd, labels):
    m = rnd.choice(MNEMONICS)
    r = lambda: register(rnd)
    sep = lambda: rnd.choice([",", ", ", " ,", " ", ",,", ""]) if rnd.random() < 0.3 else ","
    forms = {
        "halt": lambda: "",
        "move": lambda: r() + sep() + r(),
        "ror": lambda: r() + sep() + number(rnd),
        "load": lambda: r() + sep() + rnd.choice([number(rnd), label(rnd, labels),
                                                  "[" + number(rnd) + "]", "[" + r() + "]",
                                                  "[" + label(rnd, labels) + "]"]),
        "store": lambda: r() + sep() + rnd.choice(["[" + number(rnd) + "]", "[" + r() + "]",
                                                   "[" + label(rnd, labels) + "]", number(rnd)]),
        "jmpEQ": lambda: r() + rnd.choice(["=", "<=", " = ", ""]) + "R0" + sep() +
        rnd.choice([number(rnd), label(rnd, labels)]),
        "jmpLE": lambda: r() + rnd.choice(["<=", "=", " <= ", "<"]) + "R0" + sep() +
        rnd.choice([number(rnd), label(rnd, labels)]),
        "jmp": lambda: rnd.choice([number(rnd), label(rnd, labels)]),
        "org": lambda: number(rnd),
        "db": lambda: sep().join(rnd.choice([number(rnd), string(rnd)])
                                 for _ in range(rnd.randint(0, 5))),
    }
    for three in ("addi", "addf", "or", "and", "xor"):
        forms[three] = lambda: r() + sep() + r() + sep() + r()
    text = case(m, rnd)
    args = forms[m]()
    if rnd.random() < 0.15:  # a random operand list instead
        args = sep().join(operand(rnd, labels) for _ in range(rnd.randint(0, 4)))
    blank = rnd.choice([" ", "\t", "  ", " \t "])
    return text + (blank + args if args else "")


def line(rnd, labels):
    kind = rnd.random()
    text = ""
    if rnd.random() < 0.25:
        name = label(rnd, labels)
        text = name + rnd.choice([":", ": ", " ", "::", ":\t"])
    if kind < 0.7:
        text += rnd.choice(["", " ", "  ", "\t"]) + statement(rnd, labels)
    elif kind < 0.8:
        text += rnd.choice(["; a comment", ";", "  ;; x", "; é ü"])
    elif kind < 0.87:
        text += " ".join(case(rnd.choice(WORDS), rnd) if rnd.random() < 0.5 else
                         operand(rnd, labels) for _ in range(rnd.randint(0, 5)))
    elif kind < 0.9:
        text += "".join(chr(rnd.randint(0, 255)) for _ in range(rnd.randint(0, 20)))
    elif kind < 0.92:
        text += "db '" + "x" * rnd.choice([400, 511, 512, 513, 998, 999, 1000, 1200]) + "'"
    elif kind < 0.93:
        text += ";" + "y" * rnd.choice([511, 512, 600, 999, 1000, 1001, 3000])
    if rnd.random() < 0.2:
        text += rnd.choice(["  ; note", "\t;x", " extra", ",", " ]", ";"])
    return text


def source(rnd):
    labels = []
    lines = [line(rnd, labels) for _ in range(rnd.randint(0, 60))]
    breaks = rnd.choice([["\n"], ["\r\n"], ["\r"], ["\n", "\r\n", "\r", "\n\r"]])
    text = ""
    for n, l in enumerate(lines):
        text += l
        if n + 1 < len(lines) or rnd.random() < 0.7:
            text += rnd.choice(breaks)
    return text.encode("latin-1")


def valid_source(rnd):
    """A program without errors: in-range operands, each label defined once."""
    names = ["l%d" % i for i in range(rnd.randint(1, 8))]
    r = lambda: case("R%X" % rnd.randint(0, 15), rnd)
    n = lambda hi: rnd.choice(["%d", "$%X", "0%Xh", "0x%x"]) % rnd.randint(0, hi)
    target = lambda: rnd.choice(names + [n(255)])
    forms = [lambda: "halt", lambda: "move %s,%s" % (r(), r()),
             lambda: "%s %s,%s,%s" % (rnd.choice(["addi", "addf", "or", "and", "xor"]), r(), r(), r()),
             lambda: "ror %s,%s" % (r(), n(15)), lambda: "load %s,%s" % (r(), rnd.choice([n(255), "-5"])),
             lambda: "load %s,[%s]" % (r(), target()), lambda: "load %s,[%s]" % (r(), r()),
             lambda: "store %s,[%s]" % (r(), target()), lambda: "store %s,[%s]" % (r(), r()),
             lambda: "jmpEQ %s=R0,%s" % (r(), target()), lambda: "jmpLE %s<=R0,%s" % (r(), target()),
             lambda: "jmp %s" % target(), lambda: "db %s,'ab',\"c\"" % n(255)]
    lines, pending = [], list(names)
    for _ in range(rnd.randint(1, 40)):
        text = rnd.choice(["", "  ", "\t"]) + rnd.choice(forms)()
        if pending and rnd.random() < 0.3:
            text = pending.pop() + ": " + text
        lines.append(text + rnd.choice(["", " ; c", "\t;"]))
    lines += [p + ":" for p in pending]
    return "\n".join(lines).encode("latin-1")


def run(cli, path, image):
    if os.path.exists(image):
        os.remove(image)
    p = subprocess.run([cli, "asm", path, "-o", image], capture_output=True)
    data = open(image, "rb").read() if os.path.exists(image) else None
    return p.returncode, p.stdout, p.stderr, data


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("old")
    ap.add_argument("new")
    ap.add_argument("--count", type=int, default=3000)
    ap.add_argument("--seed", type=int, default=1)
    args = ap.parse_args()
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    corpus = []
    for sub, _, files in os.walk(os.path.join(root, "fuzz", "corpus")):
        corpus += [os.path.join(sub, f) for f in sorted(files)]
    rnd = random.Random(args.seed)
    differences = 0
    with_errors = 0
    with tempfile.TemporaryDirectory(prefix="quorbel-asm-diff-") as tmp:
        src = os.path.join(tmp, "s.asm")
        cases = [("corpus " + os.path.relpath(c, root), open(c, "rb").read()) for c in corpus]
        cases += [("generated %d (seed %d)" % (i, args.seed),
                   valid_source(rnd) if i % 3 == 0 else source(rnd))
                  for i in range(args.count)]
        for name, text in cases:
            with open(src, "wb") as f:
                f.write(text)
            a = run(args.old, src, os.path.join(tmp, "old.prg"))
            b = run(args.new, src, os.path.join(tmp, "new.prg"))
            with_errors += a[0] != 0
            if a != b:
                differences += 1
                if differences <= 5:
                    keep = os.path.join(tempfile.gettempdir(), "quorbel-asm-diff-%d.asm" % differences)
                    with open(keep, "wb") as f:
                        f.write(text)
                    print("%s differs (kept as %s): status %s / %s" % (name, keep, a[0], b[0]))
                    print("  old:", a[2][:300])
                    print("  new:", b[2][:300])
    print("%d sources (%d with errors), %d differ" % (len(cases), with_errors, differences))
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
