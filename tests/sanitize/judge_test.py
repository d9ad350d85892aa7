#!/usr/bin/env python3
"""The sanitizer judge on reports of the shapes the browser engine gives: an
engine's leak passes, one of ours fails, and an indirect leak whose stack ends
in the C++ library (frame pointers lost there) passes only without a frame of
ours; the direct leak that holds it is judged on its own."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))
import sanitizer_run  # noqa: E402

NEW = "    #0 0x7f54c7eb94c8 in operator new(unsigned long) ../../../../src/libsanitizer/asan/asan_new_delete.cpp:95\n"
LIBSTDCXX = "    #1 0x7f54bbd3fc29 in std::string::_M_assign(std::string const&) (/lib/x86_64-linux-gnu/libstdc++.so.6+0x13fc29)\n"
ENGINE = "    #1 0x7f54c28c8abe  (/lib/x86_64-linux-gnu/libQt6WebEngineCore.so.6+0x42c8abe)\n"
OURS = "    #1 0x557b59869a4a in qv::ui::WebBrowser::navigate(std::string const&) /src/platform/web/web_browser.cpp:56\n"


def leak(kind, *frames):
    return ["%s leak of 8 byte(s) in 1 object(s) allocated from:\n" % kind, NEW, *frames, "\n"]


def verdicts(*reports):
    lines = ["==1==ERROR: LeakSanitizer: detected memory leaks\n"]
    for r in reports:
        lines += r
    lines.append("SUMMARY: AddressSanitizer: 8 byte(s) leaked in 1 allocation(s).\n")
    return [ok for ok, _ in sanitizer_run.judge(lines)]


cases = [
    ("an engine's direct leak", verdicts(leak("Direct", ENGINE)), [True]),
    ("our direct leak", verdicts(leak("Direct", OURS)), [False]),
    ("a direct leak lost in the C++ library", verdicts(leak("Direct", LIBSTDCXX)), [False]),
    ("an indirect leak lost in the C++ library", verdicts(leak("Indirect", LIBSTDCXX)), [True]),
    ("our indirect leak", verdicts(leak("Indirect", OURS)), [False]),
]
failed = [name for name, got, want in cases if got != want]
for name in failed:
    print("judged wrongly:", name)
sys.exit(1 if failed else 0)
