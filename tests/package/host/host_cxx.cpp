// The C host compiled as C++: the header and the library serve both languages.
#include "host.c"
