// The export surface as a host's loader and linker see it: the names in the DLL's export
// table, the symbols of its import library and its .def, and the dynamic symbols of the Linux
// .so, each exactly the list of res/exports.txt; and where the binaries show it, the calling
// convention of each name.
#include "desktop_test.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Export {
  std::string name;  // as exported by the DLL (decorated where the list writes it so)
  bool stdcall = false;
  int bytes = 0;
  std::string alias;  // the function this name is a second name for, if any
};

// The unadorned function name: _Name@N -> Name.
std::string Plain(const std::string& name) {
  static const std::regex decorated("^_([A-Za-z0-9_]+)@[0-9]+$");
  std::smatch m;
  return std::regex_match(name, m, decorated) ? m[1].str() : name;
}

std::vector<Export> ReadList() {
  std::vector<Export> list;
  std::ifstream in(HV_EXPORT_LIST);
  std::string line;
  while (std::getline(in, line)) {
    line = line.substr(0, line.find('#'));
    std::istringstream fields(line);
    Export e;
    std::string conv;
    if (!(fields >> e.name >> conv))
      continue;
    e.stdcall = conv == "stdcall";
    if (e.stdcall)
      fields >> e.bytes;
    std::string eq;
    if (fields >> eq >> e.alias) {
      EXPECT_EQ(eq, "=") << line;
    }
    list.push_back(e);
  }
  return list;
}

std::string RunTool(const std::string& command) {
  std::string out;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe)
    return out;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
    out.append(buffer, n);
  int status = pclose(pipe);
  EXPECT_EQ(status, 0) << command << "\n"
                       << out;
  return out;
}

bool Exists(const char* path) {
  std::ifstream f(path);
  return f.good();
}

// Defined text symbols from nm output: name -> type letter.
std::string Lower(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::map<std::string, char> Symbols(const std::string& nmOutput) {
  std::map<std::string, char> symbols;
  std::istringstream in(nmOutput);
  std::string line;
  static const std::regex row("^[0-9a-fA-F]+ ([A-Za-z]) (\\S+)$");
  while (std::getline(in, line)) {
    std::smatch m;
    if (std::regex_match(line, m, row))
      symbols[m[2].str()] = m[1].str()[0];
  }
  return symbols;
}

class ExportsTest : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    list = ReadList();
    ASSERT_FALSE(list.empty());
  }
  std::vector<Export> list;
};

TEST_F(ExportsTest, list_is_well_formed) {
  std::set<std::string> names;
  for (const Export& e : list) {
    EXPECT_TRUE(names.insert(e.name).second) << e.name << " is listed twice";
    if (e.stdcall) {
      EXPECT_TRUE(e.bytes > 0 && e.bytes % 4 == 0) << e.name;
    }
    if (e.name != Plain(e.name)) {
      EXPECT_TRUE(e.stdcall) << e.name;
      EXPECT_EQ(e.name, "_" + Plain(e.name) + "@" + std::to_string(e.bytes));
    }
  }
  for (const Export& e : list) {
    if (!e.alias.empty()) {
      EXPECT_TRUE(names.count(e.alias)) << e.name << " is an alias of the unlisted " << e.alias;
    }
  }
}

TEST_F(ExportsTest, dll_exports_exactly_the_list) {
  ASSERT_TRUE(Exists(HV_DLL)) << HV_DLL << " is missing: build the windows-i686 preset";
  std::string dump = RunTool(std::string(HV_MINGW_OBJDUMP) + " -p " + HV_DLL);
  size_t table = dump.find("[Ordinal/Name Pointer] Table");
  ASSERT_NE(table, std::string::npos) << "no export table in " << HV_DLL;
  std::istringstream in(dump.substr(table));
  std::string line;
  std::getline(in, line);
  std::set<std::string> exported;
  static const std::regex row("^\\s*\\[\\s*[0-9]+\\] (\\S+)$");
  while (std::getline(in, line)) {
    std::smatch m;
    if (!std::regex_match(line, m, row))
      break;
    exported.insert(m[1].str());
  }
  std::set<std::string> expected;
  for (const Export& e : list)
    expected.insert(e.name);
  EXPECT_EQ(exported, expected);
  EXPECT_NE(dump.find("HVCTRL32.dll"), std::string::npos) << "the DLL does not call itself HVCTRL32.dll";
}

// The DLL's own symbols show how each function was compiled: _Name@N is stdcall with N bytes
// of arguments, _Name is cdecl. An alias must lead to a function of its own convention. The
// shipped DLL is stripped: its symbols are in the debug file beside it.
TEST_F(ExportsTest, dll_functions_use_the_listed_conventions) {
  ASSERT_TRUE(Exists(HV_DLL_DEBUG)) << HV_DLL_DEBUG;
  std::map<std::string, char> symbols = Symbols(RunTool(std::string(HV_MINGW_NM) + " " + HV_DLL_DEBUG));
  ASSERT_FALSE(symbols.empty()) << "the debug file carries no symbol table";
  for (const Export& e : list) {
    std::string function = Plain(e.alias.empty() ? e.name : e.alias);
    std::string symbol = "_" + function + (e.stdcall ? "@" + std::to_string(e.bytes) : "");
    auto it = symbols.find(symbol);
    EXPECT_TRUE(it != symbols.end() && it->second == 'T') << e.name << ": no code symbol " << symbol;
    if (e.stdcall) {
      EXPECT_EQ(symbols.count("_" + function), 0u) << e.name << " also exists as cdecl";
    }
  }
}

// A caller's linker resolves _Name@N (stdcall) or _Name (cdecl) against the import library,
// which must hand the loader the exported name.
TEST_F(ExportsTest, import_library_and_def_carry_the_conventions) {
  ASSERT_TRUE(Exists(HV_IMPLIB)) << HV_IMPLIB;
  std::map<std::string, char> symbols = Symbols(RunTool(std::string(HV_MINGW_NM) + " " + HV_IMPLIB));
  std::set<std::string> imports, expected;
  for (const auto& [name, type] : symbols)
    if (name.rfind("__imp_", 0) == 0)
      imports.insert(name.substr(6));
  for (const Export& e : list)
    expected.insert("_" + Plain(e.name) + (e.stdcall ? "@" + std::to_string(e.bytes) : ""));
  EXPECT_EQ(imports, expected);

  // Each import's hint/name entry (a 16-bit hint, then the name) holds the exported name.
  std::string dump = RunTool(std::string(HV_MINGW_OBJDUMP) + " -s -j '.idata$6' " + HV_IMPLIB);
  std::set<std::string> importNames;
  std::vector<std::string> entries;
  std::istringstream in(dump);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("Contents of section .idata$6", 0) == 0) {
      entries.emplace_back();
      continue;
    }
    if (entries.empty() || line.size() < 7 || line[0] != ' ')
      continue;
    // " oooo hhhhhhhh hhhhhhhh hhhhhhhh hhhhhhhh  ascii": the bytes are the hex columns.
    std::string hex = line.substr(6, 36);
    for (size_t i = 0; i + 1 < hex.size(); i++) {
      if (std::isxdigit((unsigned char)hex[i]) && std::isxdigit((unsigned char)hex[i + 1])) {
        entries.back() += (char)std::stoi(hex.substr(i, 2), nullptr, 16);
        i++;
      }
    }
  }
  for (const std::string& entry : entries)
    if (entry.size() > 2)
      importNames.insert(std::string(entry.c_str() + 2));
  std::set<std::string> exportNames;
  for (const Export& e : list)
    exportNames.insert(e.name);
  EXPECT_EQ(importNames, exportNames);

  ASSERT_TRUE(Exists(HV_GNU_DEF)) << HV_GNU_DEF;
  std::ifstream def(HV_GNU_DEF);
  std::stringstream content;
  content << def.rdbuf();
  for (const Export& e : list) {
    std::string entry = "  " + Plain(e.name) + (e.stdcall ? "@" + std::to_string(e.bytes) : "");
    EXPECT_NE(content.str().find(entry + (e.alias.empty() ? "" : " =")), std::string::npos)
        << e.name << " in\n"
        << content.str();
  }
}

TEST_F(ExportsTest, so_exports_exactly_the_list) {
  std::map<std::string, char> symbols =
      Symbols(RunTool(std::string(HV_NM) + " -D --defined-only " + HV_SO));
  std::set<std::string> exported, expected;
  for (const auto& [name, type] : symbols) {
    exported.insert(name);
    EXPECT_EQ(type, 'T') << name << " is exported but is not code";
  }
  for (const Export& e : list)
    expected.insert(Plain(e.name));
  EXPECT_EQ(exported, expected);
}

// On i386 a stdcall function returns with "ret $N", removing its N bytes of arguments; a cdecl
// function returns with a plain "ret" (or hands over with a jump).
TEST_F(ExportsTest, so_functions_return_as_their_convention_says) {
  std::string dump = RunTool(std::string(HV_OBJDUMP) + " -d --no-show-raw-insn " + HV_SO);
  std::map<std::string, std::vector<std::string>> returns;
  std::istringstream in(dump);
  std::string line, current;
  static const std::regex label("^[0-9a-f]+ <([^>]+)>:$");
  static const std::regex ret("^\\s*[0-9a-f]+:\\s+ret\\s*(\\$0x[0-9a-f]+)?.*$");
  while (std::getline(in, line)) {
    std::smatch m;
    if (std::regex_match(line, m, label)) {
      current = m[1].str();
      size_t dot = current.find('.');  // Name.cold and the like belong to Name
      if (dot != std::string::npos)
        current.resize(dot);
    } else if (!current.empty() && std::regex_match(line, m, ret)) {
      returns[current].push_back(m[1].str());
    }
  }
  size_t seen = 0;
  for (const Export& e : list) {
    std::string function = Plain(e.alias.empty() ? e.name : e.alias);
    seen += !returns[function].empty();
    char want[16];
    std::snprintf(want, sizeof want, "$0x%x", e.bytes);
    for (const std::string& r : returns[function]) {
      if (e.stdcall)
        EXPECT_EQ(r, want) << e.name << " is listed stdcall " << e.bytes;
      else
        EXPECT_EQ(r, "") << e.name << " is listed cdecl";
    }
  }
  // Some functions end in a jump to another; if none returned at all, the disassembly was
  // not read.
  EXPECT_GT(seen, 0u);
}

// The name a linker puts in a program's import table for a short import object: its symbol,
// read through the object's name type (PE format, "Import Name Type"): as it stands, without
// its prefix (?, @ or _), or without the prefix and from the first @ on.
std::string ImportName(const std::string& symbol, const std::string& nameType) {
  if (nameType == "name")
    return symbol;
  if (nameType != "noprefix" && nameType != "undecorate")
    return "(" + nameType + ")";
  std::string name = symbol;
  if (!name.empty() && (name[0] == '?' || name[0] == '@' || name[0] == '_'))
    name.erase(0, 1);
  return nameType == "undecorate" ? name.substr(0, name.find('@')) : name;
}

// The common-format import library: one import object per listed name, under the symbol a
// caller's compiler makes (_Name@N for stdcall, _Name for cdecl), importing the exported name.
TEST_F(ExportsTest, coff_import_library_imports_every_name_as_exported) {
  ASSERT_TRUE(Exists(HV_COFF_IMPLIB)) << HV_COFF_IMPLIB;
  std::istringstream dump(RunTool(std::string(HV_LLVM_READOBJ) + " " + HV_COFF_IMPLIB));
  static const std::regex nameTypeRow("^Name type: (\\S+)$");
  static const std::regex symbolRow("^Symbol: (\\S+)$");
  std::map<std::string, std::string> imports;  // symbol -> imported name
  std::string nameType;
  for (std::string line; std::getline(dump, line);) {
    std::smatch m;
    if (std::regex_match(line, m, nameTypeRow)) {
      nameType = m[1].str();
    } else if (std::regex_match(line, m, symbolRow) && !nameType.empty() &&
               m[1].str().rfind("__imp_", 0) != 0) {
      EXPECT_TRUE(imports.emplace(m[1].str(), ImportName(m[1].str(), nameType)).second)
          << m[1].str() << " is imported twice";
    }
  }
  std::map<std::string, std::string> expected;
  for (const Export& e : list)
    expected["_" + Plain(e.name) + (e.stdcall ? "@" + std::to_string(e.bytes) : "")] = e.name;
  EXPECT_EQ(imports, expected);
}

// The common-syntax .def: "LIBRARY HVCTRL32.dll", then one entry a name in the list's order,
// with no decoration but that of the names the DLL exports decorated, and "Alias=Function".
TEST_F(ExportsTest, common_def_lists_every_name_in_the_common_syntax) {
  ASSERT_TRUE(Exists(HV_DEF)) << HV_DEF;
  std::ifstream def(HV_DEF);
  std::stringstream content;
  content << def.rdbuf();
  std::string expected = "LIBRARY HVCTRL32.dll\nEXPORTS\n";
  for (const Export& e : list)
    expected += "  " + e.name + (e.alias.empty() ? "" : "=" + Plain(e.alias)) + "\n";
  EXPECT_EQ(content.str(), expected);
}

// A host of another toolchain: an object that calls every function through the public header,
// linked by the LLVM linker against HVCTRL32.lib alone. Its import table must name exactly the
// DLL's exports, so every decorated reference resolved to the right name.
TEST_F(ExportsTest, lld_link_resolves_every_name_of_the_header) {
  ASSERT_TRUE(Exists(HV_COFF_IMPLIB)) << HV_COFF_IMPLIB;
  std::string dir = HV_SCRATCH;
  RunTool("mkdir -p " + dir);
  std::string object = dir + "/header_use.obj", program = dir + "/header_use.exe";
  RunTool(std::string(HV_MINGW_GCC) + " -O1 -I" + HV_INCLUDE + " -c " + HV_HEADER_USE +
          " -o " + object);
  std::string user32 = RunTool(std::string(HV_MINGW_GCC) + " -print-file-name=libuser32.a");
  user32.erase(user32.find_last_not_of("\n") + 1);
  // MinGW's objects carry no safe exception handler table, which lld-link asks of x86 images.
  RunTool(std::string(HV_LLD_LINK) + " /nologo /entry:HeaderUse /subsystem:console" +
          " /nodefaultlib /safeseh:no /machine:x86 /out:" + program + " " + object + " " +
          HV_COFF_IMPLIB + " " + user32);
  std::istringstream dump(RunTool(std::string(HV_LLVM_READOBJ) + " --coff-imports " + program));
  static const std::regex dllRow("^\\s*Name: (\\S+)$");
  static const std::regex symbolRow("^\\s*Symbol: (\\S+) \\([0-9]+\\)$");
  std::set<std::string> imported;
  std::string dll;
  for (std::string line; std::getline(dump, line);) {
    std::smatch m;
    if (std::regex_match(line, m, dllRow))
      dll = m[1].str();
    else if (dll == "HVCTRL32.dll" && std::regex_match(line, m, symbolRow))
      imported.insert(m[1].str());
  }
  std::set<std::string> expected;
  for (const Export& e : list)
    expected.insert(e.name);
  EXPECT_EQ(imported, expected);
}

}  // namespace

// Every call the DLL imports exists on the oldest systems the library supports.
TEST_F(ExportsTest, dll_imports_only_calls_of_the_oldest_supported_systems) {
  ASSERT_TRUE(Exists(HV_DLL));
  std::ifstream listFile(HV_IMPORT_LIST);
  ASSERT_TRUE(listFile) << HV_IMPORT_LIST;
  std::set<std::string> allowed;
  std::string line;
  while (std::getline(listFile, line)) {
    line = line.substr(0, line.find('#'));
    size_t colon = line.find(':');
    if (colon == std::string::npos)
      continue;
    std::string dll = Lower(line.substr(0, colon));
    std::istringstream names(line.substr(colon + 1));
    for (std::string name; names >> name;)
      allowed.insert(dll + "!" + name);
  }
  ASSERT_FALSE(allowed.empty());

  std::istringstream dump(RunTool(std::string(HV_MINGW_OBJDUMP) + " -p " + HV_DLL));
  static const std::regex dllRow("^\\s*DLL Name: (\\S+)$");
  static const std::regex importRow("^\\s*[0-9a-f]+\\s+[0-9]+\\s+(\\S+)$");
  std::string dll;
  int imports = 0;
  while (std::getline(dump, line)) {
    std::smatch m;
    if (std::regex_match(line, m, dllRow)) {
      dll = Lower(m[1].str());
    } else if (!dll.empty() && std::regex_match(line, m, importRow)) {
      ++imports;
      EXPECT_TRUE(allowed.count(dll + "!" + m[1].str()))
          << dll << " " << m[1].str() << " is not known to exist on Windows 95 and NT 4.0";
    } else if (line.find("Export Tables") != std::string::npos) {
      dll.clear();
    }
  }
  EXPECT_GT(imports, 50) << "the import table was not read";
}
