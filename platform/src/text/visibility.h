// The text module's internals that its own tests and benchmarks reach; libstandin hides
// everything else.
#pragma once

#define STANDIN_TEXT_VISIBLE __attribute__((visibility("default")))
