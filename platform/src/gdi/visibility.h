// The GDI's internals that its own tests reach; libstandin hides everything else.
#pragma once

#define STANDIN_GDI_VISIBLE __attribute__((visibility("default")))
