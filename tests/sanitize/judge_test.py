#!/usr/bin/env python3
"""The sanitizer judge on reports of the shapes the browser engine gives. A
report is the engine's when its innermost frame outside the runtime and the
system's libraries (the C++ library's templates wherever compiled among them)
is the engine's, whatever frames of ours lie further out;
an indirect leak whose stack ends before any such frame (lost in the C++
library) passes, the direct leak that holds it being judged on its own."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))
import sanitizer_run  # noqa: E402

NEW = "    #0 0x7f54c7eb94c8 in operator new(unsigned long) ../../../../src/libsanitizer/asan/asan_new_delete.cpp:95\n"
LIBSTDCXX = "    #1 0x7f54bbd3fc29 in std::string::_M_assign(std::string const&) (/lib/x86_64-linux-gnu/libstdc++.so.6+0x13fc29)\n"
ENGINE = "    #1 0x7f54c28c8abe  (/lib/x86_64-linux-gnu/libQt6WebEngineCore.so.6+0x42c8abe)\n"
OURS = "    #1 0x557b59869a4a in qv::ui::WebBrowser::navigate(std::string const&) /src/platform/web/web_browser.cpp:56\n"
# The C++ library's string, compiled into our program from the system's
# headers; the engine's calls may be bound to this copy.
LIBSTDCXX_IN_OURS = ("    #1 0x5585bec0c654 in std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >"
                     "::_M_assign(std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> > const&)"
                     " /usr/include/c++/12/bits/basic_string.tcc:284\n")


def leak(kind, *frames):
    return ["%s leak of 8 byte(s) in 1 object(s) allocated from:\n" % kind, NEW, *frames, "\n"]


def verdicts(*reports):
    lines = ["==1==ERROR: LeakSanitizer: detected memory leaks\n"]
    for r in reports:
        lines += r
    lines.append("SUMMARY: AddressSanitizer: 8 byte(s) leaked in 1 allocation(s).\n")
    return [ok for ok, _ in sanitizer_run.judge(lines)]


OURS_OUTER = OURS.replace("#1", "#2")
ENGINE_OUTER = ENGINE.replace("#1", "#2")
LIBSTDCXX_OUTER = LIBSTDCXX.replace("#1", "#2")


def mismatch(*frames):
    return verdicts(["==1==ERROR: AddressSanitizer: new-delete-type-mismatch on 0x608000052b20 in thread T0:\n",
                     "    #0 0x7f54c7eba3c8 in operator delete(void*, unsigned long) ../../../../src/libsanitizer/asan/asan_new_delete.cpp:164\n",
                     *frames, "\n"])


cases = [
    ("an engine's direct leak", verdicts(leak("Direct", ENGINE)), [True]),
    ("an engine's leak while serving a call of ours", verdicts(leak("Direct", ENGINE, OURS_OUTER)), [True]),
    ("an engine's string, through the C++ library", verdicts(leak("Direct", LIBSTDCXX, ENGINE_OUTER)), [True]),
    ("an engine's string, through the library's copy in our program",
     verdicts(leak("Indirect", LIBSTDCXX_IN_OURS, ENGINE_OUTER)), [True]),
    ("our leak of a string made by the library's copy in our program",
     verdicts(leak("Direct", LIBSTDCXX_IN_OURS, OURS_OUTER)), [False]),
    ("our direct leak", verdicts(leak("Direct", OURS)), [False]),
    ("our leak of a string", verdicts(leak("Direct", LIBSTDCXX, OURS_OUTER)), [False]),
    ("our leak of what the engine's code called back", verdicts(leak("Direct", OURS, ENGINE_OUTER)), [False]),
    ("a direct leak lost in the C++ library", verdicts(leak("Direct", LIBSTDCXX)), [False]),
    ("an indirect leak lost in the C++ library", verdicts(leak("Indirect", LIBSTDCXX)), [True]),
    ("our indirect leak", verdicts(leak("Indirect", OURS)), [False]),
    ("the engine's delete of the wrong size", mismatch(ENGINE, OURS_OUTER), [True]),
    ("our delete of the wrong size", mismatch(OURS, ENGINE_OUTER), [False]),
]
failed = [name for name, got, want in cases if got != want]
for name in failed:
    print("judged wrongly:", name)
sys.exit(1 if failed else 0)
