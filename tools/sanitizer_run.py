#!/usr/bin/env python3
"""Runs one test program of the sanitizer build and judges what the sanitizers
report.

    sanitizer_run.py PROGRAM [ARGUMENTS...]

The system's browser engine (Chromium inside Qt WebEngine) leaks at exit and
frees some objects with a delete of another size; neither can be mended here.
Such a report is let through when the code that made it is the engine's: the
innermost frame of its stack outside the sanitizer runtime and the system's
libraries (the C++ library, the C library, Qt's event loop) lies in the
engine's libraries. The frames further out may well be this program's: the
engine allocates while serving a call of ours, and how far a stack is unwound
through the engine varies from run to run. The C++ library's templates count
as the library wherever they were compiled: the engine's calls of them may be
bound to the copy in our program. An indirect leak (a block only a
leaked block points to) whose stack ends before any such frame, as a stack
lost in the C++ library does, is let through too: the direct leak that holds
it is judged on its own. Any other report fails the run: memory our own code
allocated and never freed, a delete of ours with the wrong size, an
undefined behaviour, a bad memory access, or any other kind of error.

The program's output passes through unchanged; its standard error is echoed
as it comes and read for reports.
"""
import os
import re
import subprocess
import sys

# Libraries of the browser engine, and the system libraries only it calls
# (device and font enumeration): their frames belong to the engine.
ENGINE = re.compile(r"libQt6WebEngine[A-Za-z]*\.so|QtWebEngineProcess|libfontconfig\.so|libudev\.so")
# The sanitizer runtime itself: the allocator and the interceptors.
RUNTIME = re.compile(r"libsanitizer/|compiler-rt/|/libasan\.so|/liblsan\.so|/libubsan\.so|\basan_[a-z_]+\.cpp")
# System libraries that only pass control on (the C library starting a
# thread, Qt's event loop delivering to the engine), frames without a
# module, and the C++ library's templates as the system's headers write them:
# compiled into our program, they serve the engine too when the dynamic
# linker binds the engine's calls to our program's copy.
SYSTEM = re.compile(r"\((/usr)?/lib/[^)]*\)|<unknown module>|^nptl/|^\.\./sysdeps/|^/usr/include/")

TOLERATED_ERRORS = {"new-delete-type-mismatch"}
# The exit code the sanitizers give a run they reported on, told apart from a
# failed test (1).
SANITIZER_EXIT = 86

FRAME = re.compile(r"^\s*#\d+ 0x[0-9a-f]+\s*(.*)$")
ASAN_ERROR = re.compile(r"==\d+==ERROR: AddressSanitizer: ([\w-]+)")
LEAK_START = re.compile(r"==\d+==ERROR: LeakSanitizer: detected memory leaks")
LEAK = re.compile(r"^(Direct|Indirect) leak of")
SUMMARY = re.compile(r"^SUMMARY: (AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer)")
UB = re.compile(r"runtime error:|==\d+==ERROR: UndefinedBehaviorSanitizer")
OTHER_ERROR = re.compile(r"==\d+==ERROR: (\w+Sanitizer)")


def frame_kind(text):
    """'engine', 'runtime', 'system' or 'ours' for the text after a frame's address."""
    where = text
    if where.startswith("in "):
        # "in function file:line" or "in function (module+offset)": the
        # function name may mention anything, the location tells.
        m = re.search(r"(\([^()]*\+0x[0-9a-f]+\)|\S+:\d+(:\d+)?|\S+)$", where)
        where = m.group(1) if m else where
    if ENGINE.search(where):
        return "engine"
    if RUNTIME.search(where):
        return "runtime"
    if SYSTEM.search(where):
        return "system"
    return "ours"


def maker(frames):
    """'engine' or 'ours' for the innermost frame that is neither the
    sanitizer runtime nor a system library; None when the stack has none."""
    for f in frames:
        kind = frame_kind(f)
        if kind in ("engine", "ours"):
            return kind
    return None


def judge(lines):
    """The reports in the output, as (verdict, title) pairs; verdict is True
    for a report let through."""
    reports = []
    title, frames, mode = None, [], None

    def close():
        nonlocal title, frames
        if title is not None:
            made_by = maker(frames)
            if mode == "leak":
                ok = made_by == "engine" or (made_by is None and title.startswith("Indirect"))
            else:
                # The first stack of an error is where it happened; the
                # allocation stacks that follow it do not decide.
                ok = title.split(":")[0] in TOLERATED_ERRORS and made_by == "engine"
            reports.append((ok, title))
        title, frames = None, []

    for line in lines:
        if UB.search(line):
            close()
            reports.append((False, line.strip()))
            mode = None
            continue
        m = ASAN_ERROR.search(line)
        if m:
            close()
            mode = "error"
            title = m.group(1) + ": " + line.strip()
            continue
        if LEAK_START.search(line):
            close()
            mode = "leaks"
            continue
        if mode in ("leaks", "leak") and LEAK.match(line):
            close()
            mode = "leak"
            title = line.strip()
            continue
        if SUMMARY.match(line):
            close()
            mode = None
            continue
        m = OTHER_ERROR.search(line)
        if m and not LEAK_START.search(line):
            close()
            reports.append((False, line.strip()))
            mode = None
            continue
        f = FRAME.match(line)
        if f and title is not None:
            frames.append(f.group(1))
    close()
    return reports


def with_options(env, name, options):
    current = env.get(name, "")
    env[name] = ":".join(x for x in (current, options) if x)


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    env = dict(os.environ)
    # Go on after a report that allows it, so that each is judged here; a bad
    # memory access stops the program whatever this says.
    with_options(env, "ASAN_OPTIONS", "halt_on_error=0:detect_leaks=1:exitcode=%d" % SANITIZER_EXIT)
    with_options(env, "UBSAN_OPTIONS", "print_stacktrace=1")
    child = subprocess.Popen(argv[1:], stderr=subprocess.PIPE, env=env)
    seen = []
    for raw in child.stderr:
        sys.stderr.buffer.write(raw)
        sys.stderr.buffer.flush()
        seen.append(raw.decode("utf-8", "replace"))
    code = child.wait()
    reports = judge(seen)
    refused = [t for ok, t in reports if not ok]
    if refused:
        print("sanitizer_run: %d report(s) outside the browser engine:" % len(refused), file=sys.stderr)
        for t in refused:
            print("  " + t, file=sys.stderr)
        return code if code != 0 else 1
    if reports:
        print("sanitizer_run: %d report(s) of the browser engine let through" % len(reports), file=sys.stderr)
        if code == SANITIZER_EXIT:
            return 0
    return code

if __name__ == "__main__":
    sys.exit(main(sys.argv))
