// The registry profile store: settings of the current user under HKEY_CURRENT_USER\<section>,
// read and written with calls shaped like the private-profile functions. Every call opens the
// section with RegCreateKeyExA (so a read creates a missing section) and closes it before it
// returns. The string read goes through one library-wide buffer, so these calls are not
// reentrant; the library uses them only on the host's thread.
#include <windows.h>

#include "hvctrl32.h"

// 4096 characters and a terminator.
#define PROFILE_READ_BUFFER_SIZE 4097
// HvGetPrivateProfileBool reads at most 15 characters; longer texts give the default.
#define PROFILE_BOOL_SIZE 16
// wvsprintfA writes at most 1024 bytes (1023 characters and the terminator), so the block
// always holds its output.
#define PROFILE_ITEM_SIZE 4097

static char s_profileReadBuffer[PROFILE_READ_BUFFER_SIZE];

static HKEY ProfileOpenSection(LPCSTR section)
{
    HKEY hKey = NULL;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, section, 0, NULL, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, NULL, &hKey, NULL) != ERROR_SUCCESS)
        return NULL;
    return hKey;
}

// Copies at most count bytes of source, and never more than size - 1, stopping at a zero
// byte, then terminates dest. Nothing is written when size is 0. The source may be dest.
static void ProfileCopyCut(LPSTR dest, DWORD size, LPCSTR source, DWORD count)
{
    if (size == 0)
        return;
    if (count > size - 1)
        count = size - 1;
    DWORD n = 0;
    while (n < count && source[n] != '\0') {
        dest[n] = source[n];
        n++;
    }
    dest[n] = '\0';
}

static void ProfileCopyDefault(LPSTR dest, DWORD size, LPCSTR defaultText)
{
    ProfileCopyCut(dest, size, defaultText != NULL ? defaultText : "", (DWORD)-1);
}

extern "C" int __cdecl HvGetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultText,
                                                 LPSTR dest, DWORD size, LPCSTR fileName)
{
    (void)fileName;
    if (key == NULL) {
        ProfileCopyDefault(dest, size, defaultText);
        return 1;
    }
    HKEY hKey = ProfileOpenSection(section);
    if (hKey == NULL) {
        ProfileCopyDefault(dest, size, defaultText);
        return 1;
    }

    // The shared buffer holds 4097 bytes. A caller who allows more than that has a destination
    // of that size, and the value is read there directly: a read of `size` bytes into the
    // shared buffer would run past its end.
    LPSTR target = size <= PROFILE_READ_BUFFER_SIZE ? s_profileReadBuffer : dest;
    DWORD type = 0;
    DWORD count = size;
    LONG status = RegQueryValueExA(hKey, key, NULL, &type, (LPBYTE)target, &count);
    RegCloseKey(hKey);

    if (status != ERROR_SUCCESS)
        ProfileCopyDefault(dest, size, defaultText);
    else
        ProfileCopyCut(dest, size, target, count);
    return 1;
}

extern "C" int __cdecl HvWritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR text,
                                                   LPCSTR fileName)
{
    (void)fileName;
    // A null text does not delete the value, unlike the private-profile call it mimics.
    if (key == NULL || text == NULL)
        return 0;
    HKEY hKey = ProfileOpenSection(section);
    if (hKey == NULL)
        return 0;
    LONG status =
        RegSetValueExA(hKey, key, 0, REG_SZ, (const BYTE*)text, (DWORD)lstrlenA(text) + 1);
    RegCloseKey(hKey);
    return status == ERROR_SUCCESS ? 1 : 0;
}

extern "C" int __cdecl HvGetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, ...)
{
    if (key == NULL)
        return defaultValue;
    HKEY hKey = ProfileOpenSection(section);
    if (hKey == NULL)
        return defaultValue;
    DWORD value = 0;
    DWORD type = 0;
    DWORD count = sizeof value;
    LONG status = RegQueryValueExA(hKey, key, NULL, &type, (LPBYTE)&value, &count);
    RegCloseKey(hKey);
    // Digits stored as text are not a number here; only a REG_DWORD is.
    if (status != ERROR_SUCCESS || type != REG_DWORD)
        return defaultValue;
    return (int)value;
}

extern "C" int __cdecl HvWritePrivateProfileInt(LPCSTR section, LPCSTR key, int value, ...)
{
    if (key == NULL)
        return 0;
    HKEY hKey = ProfileOpenSection(section);
    if (hKey == NULL)
        return 0;
    DWORD data = (DWORD)value;
    LONG status = RegSetValueExA(hKey, key, 0, REG_DWORD, (const BYTE*)&data, sizeof data);
    RegCloseKey(hKey);
    return status == ERROR_SUCCESS ? 1 : 0;
}

// TRUE when text equals word, which is upper case, with A to Z compared without case.
static BOOL ProfileEqualsWord(LPCSTR text, LPCSTR word)
{
    for (;; text++, word++) {
        char c = *text;
        if (c >= 'a' && c <= 'z')
            c = (char)(c - 'a' + 'A');
        if (c != *word)
            return FALSE;
        if (c == '\0')
            return TRUE;
    }
}

extern "C" int __cdecl HvGetPrivateProfileBool(LPCSTR section, LPCSTR key, BOOL defaultValue,
                                               LPCSTR fileName)
{
    static const char* const falseWords[] = { "0", "N", "NO", "OFF", "F", "FALSE" };
    char text[PROFILE_BOOL_SIZE];
    HvGetPrivateProfileString(section, key, defaultValue ? "1" : "0", text, sizeof text, fileName);
    if (text[0] == '\0')
        return 0;
    for (UINT i = 0; i < sizeof falseWords / sizeof falseWords[0]; i++)
        if (ProfileEqualsWord(text, falseWords[i]))
            return 0;
    return 1;
}

extern "C" int __cdecl HvWritePrivateProfileBool(LPCSTR section, LPCSTR key, BOOL flag,
                                                 LPCSTR fileName)
{
    return HvWritePrivateProfileString(section, key, flag ? "Yes" : "No", fileName);
}

extern "C" int __cdecl HvWritePrivateProfileItem(LPCSTR section, LPCSTR key, LPCSTR fileName,
                                                 LPCSTR format, ...)
{
    HGLOBAL hBlock = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, PROFILE_ITEM_SIZE);
    if (hBlock == NULL)
        return 0;
    LPSTR text = (LPSTR)GlobalLock(hBlock);
    if (text == NULL) {
        GlobalFree(hBlock);
        return 0;
    }

    va_list args;
    va_start(args, format);
    wvsprintfA(text, format, args);
    va_end(args);

    int result = HvWritePrivateProfileString(section, key, text, fileName);
    GlobalUnlock(hBlock);
    GlobalFree(hBlock);
    return result;
}
