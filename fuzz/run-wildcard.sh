#!/bin/sh
# Builds the wildcard fuzzer (clang, libFuzzer, 32-bit, AddressSanitizer) into build/fuzz and
# runs it for the given number of seconds (default 60). The string utilities need no platform
# calls, so the fuzzer compiles their source directly.
set -e
cd "$(dirname "$0")/.."
mkdir -p build/fuzz/wildcard-corpus
clang++ -m32 -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined \
  -Iinclude -Iplatform/include -Itests/strings \
  fuzz/wildcard/wildcard_fuzz.cpp src/util/strings.cpp -o build/fuzz/wildcard_fuzz
exec build/fuzz/wildcard_fuzz -max_total_time="${1:-60}" -dict=fuzz/wildcard/wildcard.dict \
  build/fuzz/wildcard-corpus
