/* Reads HVCTRL32.dll's version resource the way an installer or a host does: loads the DLL,
   takes its file name from the loader, and prints the fixed version record and the strings
   of its first translation, one "name: value" line each ("(none)" where there is none). The
   Linux side compares the lines with the version the header keeps (run-version-probe). */
#include <windows.h>
#include <stdio.h>

static const char* const stringNames[] = {
    "FileDescription", "FileVersion", "InternalName", "LegalCopyright", "OriginalFilename",
    "ProductName", "ProductVersion", "CompanyName"};

int main(void)
{
    HMODULE library;
    char path[MAX_PATH];
    DWORD handle, size;
    void* data;
    VS_FIXEDFILEINFO* fixed;
    WORD* translation;
    UINT length;
    char query[96];
    unsigned i;

    library = LoadLibraryA("HVCTRL32.dll");
    if (library == NULL || GetModuleFileNameA(library, path, sizeof path) == 0) {
        printf("HVCTRL32.dll not loaded\n");
        return 1;
    }
    size = GetFileVersionInfoSizeA(path, &handle);
    data = size != 0 ? HeapAlloc(GetProcessHeap(), 0, size) : NULL;
    if (data == NULL || !GetFileVersionInfoA(path, 0, size, data)) {
        printf("no version resource in %s\n", path);
        return 1;
    }
    if (!VerQueryValueA(data, "\\", (void**)&fixed, &length) || length < sizeof *fixed) {
        printf("no fixed version record\n");
        return 1;
    }
    printf("signature: %08lx\n", (unsigned long)fixed->dwSignature);
    printf("file version: %u.%u.%u.%u\n", (unsigned)HIWORD(fixed->dwFileVersionMS),
           (unsigned)LOWORD(fixed->dwFileVersionMS), (unsigned)HIWORD(fixed->dwFileVersionLS),
           (unsigned)LOWORD(fixed->dwFileVersionLS));
    printf("product version: %u.%u.%u.%u\n", (unsigned)HIWORD(fixed->dwProductVersionMS),
           (unsigned)LOWORD(fixed->dwProductVersionMS),
           (unsigned)HIWORD(fixed->dwProductVersionLS),
           (unsigned)LOWORD(fixed->dwProductVersionLS));
    printf("file type: %s\n", fixed->dwFileType == VFT_DLL ? "DLL" : "not a DLL");
    if (!VerQueryValueA(data, "\\VarFileInfo\\Translation", (void**)&translation, &length) ||
        length < 2 * sizeof(WORD)) {
        printf("no translation\n");
        return 1;
    }
    printf("translation: %04x %u\n", (unsigned)translation[0], (unsigned)translation[1]);
    for (i = 0; i < sizeof stringNames / sizeof stringNames[0]; i++) {
        char* value;
        sprintf(query, "\\StringFileInfo\\%04x%04x\\%s", (unsigned)translation[0],
                (unsigned)translation[1], stringNames[i]);
        if (VerQueryValueA(data, query, (void**)&value, &length) && length > 0)
            printf("%s: %s\n", stringNames[i], value);
        else
            printf("%s: (none)\n", stringNames[i]);
    }
    HeapFree(GetProcessHeap(), 0, data);
    FreeLibrary(library);
    return 0;
}
