#include <tamberly/Tamberly.h>

// The program's one application object.
libtamberly::CTamberly theTamberly;
