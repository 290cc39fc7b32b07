#pragma once

// The security descriptor argument of the creating functions. Nothing here has
// access control, so only bInheritHandle is looked at (and means nothing either).

#include <win32/types.h>

struct SECURITY_ATTRIBUTES {
    DWORD nLength;
    LPVOID lpSecurityDescriptor;
    BOOL bInheritHandle;
};
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;
