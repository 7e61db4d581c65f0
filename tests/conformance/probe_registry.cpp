// Registry probes: the calls the library's settings store makes (RegCreateKeyExA,
// RegSetValueExA, RegQueryValueExA, RegCloseKey) and their neighbours, on a key of their own
// under HKEY_CURRENT_USER that is removed before and after: dispositions, value types and
// sizes, strings without their terminator, buffers too small or absent, missing values and
// keys, enumeration and deletion.
#include <windows.h>
#include <string.h>

#include "conform.h"

#define PROBE_KEY "Software\\HVConformProbe"

static void RemoveProbeKey(void)
{
    RegDeleteKeyA(HKEY_CURRENT_USER, PROBE_KEY "\\Sub\\Deeper");
    RegDeleteKeyA(HKEY_CURRENT_USER, PROBE_KEY "\\Sub");
    RegDeleteKeyA(HKEY_CURRENT_USER, PROBE_KEY);
}

// One query: its result, the type and size it reports, and the bytes it wrote (as hex; "-"
// when it had no buffer).
static void ProbeQuery(const char *id, HKEY key, const char *name, DWORD size, BOOL buffer)
{
    BYTE data[32];
    memset(data, 0xEE, sizeof data);
    DWORD type = 0xDEAD, got = size;
    LONG rc = RegQueryValueExA(key, name, NULL, &type, buffer ? data : NULL, &got);
    char hex[80] = "";
    if (buffer)
        for (DWORD i = 0; i < size && i < 24; i++)
            TextAppend(hex, sizeof hex, "%02x", data[i]);
    Probe(id, "rc=%ld type=%lu size=%lu data=%s", rc, (unsigned long)type, (unsigned long)got,
          buffer ? hex : "-");
}

void ProbeRegistry(void)
{
    if (!ProbeWanted("reg"))
        return;
    RemoveProbeKey();
    HKEY key = NULL;
    DWORD disposition = 0;
    LONG rc = RegCreateKeyExA(HKEY_CURRENT_USER, PROBE_KEY, 0, NULL, REG_OPTION_NON_VOLATILE,
                              KEY_ALL_ACCESS, NULL, &key, &disposition);
    Probe("reg.create.new", "rc=%ld disposition=%lu", rc, (unsigned long)disposition);
    HKEY again = NULL;
    rc = RegCreateKeyExA(HKEY_CURRENT_USER, PROBE_KEY, 0, NULL, REG_OPTION_NON_VOLATILE,
                         KEY_ALL_ACCESS, NULL, &again, &disposition);
    Probe("reg.create.existing", "rc=%ld disposition=%lu", rc, (unsigned long)disposition);
    RegCloseKey(again);

    // A string set with and without its terminator, a DWORD, binary data and an empty string.
    rc = RegSetValueExA(key, "Text", 0, REG_SZ, (const BYTE *)"abc", 4);
    Probe("reg.set.sz", "rc=%ld", rc);
    rc = RegSetValueExA(key, "Bare", 0, REG_SZ, (const BYTE *)"xyz", 3);
    Probe("reg.set.sz-unterminated", "rc=%ld", rc);
    DWORD number = 0x12345678;
    rc = RegSetValueExA(key, "Number", 0, REG_DWORD, (const BYTE *)&number, sizeof number);
    Probe("reg.set.dword", "rc=%ld", rc);
    static const BYTE blob[5] = { 1, 2, 0, 4, 5 };
    rc = RegSetValueExA(key, "Blob", 0, REG_BINARY, blob, sizeof blob);
    Probe("reg.set.binary", "rc=%ld", rc);
    rc = RegSetValueExA(key, "Empty", 0, REG_SZ, (const BYTE *)"", 1);
    Probe("reg.set.sz-empty", "rc=%ld", rc);
    rc = RegSetValueExA(key, "Short", 0, REG_DWORD, (const BYTE *)&number, 2);
    Probe("reg.set.dword-short", "rc=%ld", rc);

    ProbeQuery("reg.query.sz", key, "Text", 16, TRUE);
    ProbeQuery("reg.query.sz-size-only", key, "Text", 0, FALSE);
    ProbeQuery("reg.query.sz-too-small", key, "Text", 2, TRUE);
    ProbeQuery("reg.query.sz-no-room-for-terminator", key, "Text", 3, TRUE);
    ProbeQuery("reg.query.sz-unterminated", key, "Bare", 16, TRUE);
    ProbeQuery("reg.query.sz-unterminated-exact", key, "Bare", 3, TRUE);
    ProbeQuery("reg.query.dword", key, "Number", 4, TRUE);
    ProbeQuery("reg.query.dword-too-small", key, "Number", 3, TRUE);
    ProbeQuery("reg.query.binary", key, "Blob", 16, TRUE);
    ProbeQuery("reg.query.empty", key, "Empty", 16, TRUE);
    ProbeQuery("reg.query.dword-short", key, "Short", 16, TRUE);
    ProbeQuery("reg.query.missing", key, "Nothing", 16, TRUE);
    ProbeQuery("reg.query.default-unset", key, NULL, 16, TRUE);
    ProbeQuery("reg.query.default-empty-name", key, "", 16, TRUE);
    DWORD type = 0, size = 16;
    BYTE data[16];
    rc = RegQueryValueExA(key, "Number", NULL, NULL, data, &size);
    Probe("reg.query.no-type", "rc=%ld size=%lu", rc, (unsigned long)size);
    rc = RegQueryValueExA(key, "Number", NULL, &type, data, NULL);
    Probe("reg.query.no-size", "rc=%ld", rc);

    // Names are case-blind; a value set again takes the new type and size.
    ProbeQuery("reg.query.case", key, "TEXT", 16, TRUE);
    rc = RegSetValueExA(key, "Text", 0, REG_DWORD, (const BYTE *)&number, sizeof number);
    ProbeQuery("reg.query.retyped", key, "text", 16, TRUE);

    // Subkeys, opening what is missing, enumeration and deletion.
    HKEY sub = NULL;
    rc = RegCreateKeyExA(key, "Sub\\Deeper", 0, NULL, 0, KEY_ALL_ACCESS, NULL, &sub, &disposition);
    Probe("reg.create.nested", "rc=%ld disposition=%lu", rc, (unsigned long)disposition);
    RegCloseKey(sub);
    HKEY missing = (HKEY)1;
    rc = RegOpenKeyExA(key, "Absent", 0, KEY_READ, &missing);
    Probe("reg.open.missing", "rc=%ld key-null=%d", rc, missing == NULL ? 1 : 0);
    char name[64];
    char names[256] = "";
    for (DWORD i = 0;; i++) {
        DWORD length = sizeof name;
        DWORD valueType = 0;
        if (RegEnumValueA(key, i, name, &length, NULL, &valueType, NULL, NULL) != ERROR_SUCCESS)
            break;
        TextAppend(names, sizeof names, "%s%s/%lu", names[0] ? " " : "", name,
                   (unsigned long)valueType);
    }
    Probe("reg.enum.values", "%s", names);
    DWORD subkeys = 0, values = 0, longestName = 0, longestData = 0;
    rc = RegQueryInfoKeyA(key, NULL, NULL, NULL, &subkeys, NULL, NULL, &values, &longestName,
                          &longestData, NULL, NULL);
    Probe("reg.info", "rc=%ld subkeys=%lu values=%lu longest-name=%lu longest-data=%lu", rc,
          (unsigned long)subkeys, (unsigned long)values, (unsigned long)longestName,
          (unsigned long)longestData);
    rc = RegDeleteKeyA(key, "Sub");
    Probe("reg.delete.with-subkey", "rc=%ld", rc);
    rc = RegDeleteValueA(key, "Blob");
    LONG again2 = RegDeleteValueA(key, "Blob");
    Probe("reg.delete.value", "rc=%ld again=%ld", rc, again2);
    rc = RegCloseKey(key);
    Probe("reg.close", "rc=%ld", rc);
    RemoveProbeKey();
}
