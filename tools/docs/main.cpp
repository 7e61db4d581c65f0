// Keeps the reference pages under docs/ one with the public header and the gallery:
//
//   hv_docs update HEADER DOCS GALLERY   rewrites the generated part of every page from its
//                                        section of HEADER and copies GALLERY's pictures into
//                                        DOCS/pictures (dropping pictures it no longer makes)
//   hv_docs check HEADER DOCS GALLERY    says what update would change; exit status 1 if any
//
// A page's generated part starts with a line
//   <!-- generated from include/hvctrl32.h, section "TITLE" ...
// naming a section of the header by the title of its "---- TITLE ----" line, and ends with
// the line "<!-- end of the generated part -->". It holds a table of the section's names and
// values and the section itself, so the page lists what the header declares and nothing else.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kBeginMark = "<!-- generated from include/hvctrl32.h, section \"";
constexpr const char* kEndMark = "<!-- end of the generated part -->";
constexpr const char* kRemedy = "run `make docs` to bring docs/ up to date";

std::optional<std::string> ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The header's sections by title: from the line after "/* ---- TITLE ---- */" to the line
// before the next such line or the visibility block that closes the declarations.
std::map<std::string, std::vector<std::string>> Sections(const std::string& header)
{
    static const std::regex title(R"(^/\* ---- (.*?) -+ \*/$)");
    std::map<std::string, std::vector<std::string>> sections;
    std::vector<std::string>* current = nullptr;
    for (const std::string& line : Lines(header)) {
        std::smatch m;
        if (std::regex_match(line, m, title)) {
            current = &sections[m[1].str()];
            continue;
        }
        if (line.rfind("#if defined(__GNUC__) && !defined(_WIN32)", 0) == 0)
            current = nullptr;
        if (current != nullptr)
            current->push_back(line);
    }
    for (auto& [name, lines] : sections) {
        while (!lines.empty() && lines.front().empty())
            lines.erase(lines.begin());
        while (!lines.empty() && lines.back().empty())
            lines.pop_back();
    }
    return sections;
}

// A define's value as a number where it is one: "(WM_USER + 4096)" is 5120.
std::string NumberOf(const std::string& value)
{
    static const std::regex user(R"(^\(WM_USER \+ (\d+)\)$)");
    static const std::regex plain(R"(^\d+$)");
    std::smatch m;
    if (std::regex_match(value, m, user))
        return std::to_string(1024 + std::stoi(m[1].str()));
    if (std::regex_match(value, plain))
        return value;
    return "";
}

std::string GeneratedPart(const std::string& title, const std::vector<std::string>& section)
{
    static const std::regex define(R"(^#define ([A-Z_][A-Z0-9_]*) +(.+?)\s*$)");
    std::ostringstream out;
    out << kBeginMark << title << "\"; `make docs` writes this part: change the header -->\n\n";
    std::ostringstream table;
    for (const std::string& line : section) {
        std::smatch m;
        if (!std::regex_match(line, m, define))
            continue;
        // A comment after the value says what it is for.
        std::string value = m[2].str(), note;
        if (size_t comment = value.find("/*"); comment != std::string::npos) {
            size_t end = value.find("*/", comment);
            note = value.substr(comment + 2, end == std::string::npos ? std::string::npos
                                                                      : end - comment - 2);
            value.erase(value.find_last_not_of(' ', comment - 1) + 1);
            note.erase(0, note.find_first_not_of(' '));
            note.erase(note.find_last_not_of(' ') + 1);
        }
        std::string number = NumberOf(value);
        table << "| `" << m[1].str() << "` | `" << value << "`";
        if (!number.empty() && number != value)
            table << " = " << number;
        if (!note.empty())
            table << ": " << note;
        table << " |\n";
    }
    if (!table.str().empty())
        out << "| Name | Value |\n|---|---|\n" << table.str() << "\n";
    out << "```c\n";
    for (const std::string& line : section)
        out << line << "\n";
    out << "```\n\n" << kEndMark;
    return out.str();
}

struct Findings {
    std::vector<std::string> problems;
    void Add(const std::string& problem) { problems.push_back(problem); }
};

// The page with its generated part written anew; problems for a part it cannot make.
std::string Regenerated(const fs::path& page, const std::string& text,
                        const std::map<std::string, std::vector<std::string>>& sections,
                        Findings* findings)
{
    std::string result;
    size_t at = 0;
    while (true) {
        size_t begin = text.find(kBeginMark, at);
        if (begin == std::string::npos)
            break;
        size_t titleStart = begin + std::string(kBeginMark).size();
        size_t titleEnd = text.find('"', titleStart);
        size_t end = text.find(kEndMark, titleStart);
        if (titleEnd == std::string::npos || end == std::string::npos) {
            findings->Add(page.string() + ": a generated part without its end line");
            return text;
        }
        std::string title = text.substr(titleStart, titleEnd - titleStart);
        auto section = sections.find(title);
        result += text.substr(at, begin - at);
        if (section == sections.end()) {
            findings->Add(page.string() + ": the header has no section \"" + title + "\"");
            result += text.substr(begin, end + std::string(kEndMark).size() - begin);
        } else {
            result += GeneratedPart(title, section->second);
        }
        at = end + std::string(kEndMark).size();
    }
    return result + text.substr(at);
}

std::set<std::string> PicturesIn(const fs::path& folder)
{
    std::set<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".png")
            names.insert(entry.path().filename().string());
    return names;
}

// The pictures a page shows: every "pictures/NAME.png" in it.
std::set<std::string> PicturesShown(const std::string& text)
{
    static const std::regex shown(R"(pictures/([A-Za-z0-9_.-]+\.png))");
    std::set<std::string> names;
    for (std::sregex_iterator it(text.begin(), text.end(), shown), end; it != end; ++it)
        names.insert((*it)[1].str());
    return names;
}

int Run(bool update, const fs::path& headerPath, const fs::path& docsFolder,
        const fs::path& gallery)
{
    fs::path docs = fs::absolute(docsFolder).lexically_normal();
    if (docs.filename().empty())
        docs = docs.parent_path();
    std::optional<std::string> header = ReadText(headerPath);
    if (!header) {
        std::cerr << "hv_docs: " << headerPath << " cannot be read\n";
        return 2;
    }
    std::set<std::string> made = PicturesIn(gallery);
    if (made.empty()) {
        std::cerr << "hv_docs: " << gallery << " holds no pictures of the gallery\n";
        return 2;
    }
    auto sections = Sections(*header);
    Findings findings;

    std::vector<fs::path> pages;
    for (const auto& entry : fs::directory_iterator(docs))
        if (entry.path().extension() == ".md")
            pages.push_back(entry.path());
    std::sort(pages.begin(), pages.end());
    // The project's README shows pictures of docs/ too.
    if (std::optional<std::string> readme = ReadText(docs.parent_path() / "README.md"))
        for (const std::string& picture : PicturesShown(*readme))
            if (!made.count(picture))
                findings.Add("README.md: shows pictures/" + picture +
                             ", which the gallery does not make");
    for (const fs::path& page : pages) {
        std::string text = *ReadText(page);
        std::string wanted = Regenerated(page, text, sections, &findings);
        for (const std::string& picture : PicturesShown(text))
            if (!made.count(picture))
                findings.Add(page.string() + ": shows pictures/" + picture +
                             ", which the gallery does not make");
        if (wanted == text)
            continue;
        if (update) {
            std::ofstream(page, std::ios::binary) << wanted;
            std::cout << "hv_docs: " << page.string() << " rewritten from the header\n";
        } else {
            findings.Add(page.string() + ": its generated part differs from " +
                         headerPath.string());
        }
    }

    fs::path pictures = docs / "pictures";
    if (update)
        fs::create_directories(pictures);
    std::set<std::string> kept = PicturesIn(pictures);
    for (const std::string& name : kept)
        if (!made.count(name)) {
            if (update)
                fs::remove(pictures / name);
            else
                findings.Add((pictures / name).string() + ": the gallery no longer makes it");
        }
    for (const std::string& name : made) {
        std::optional<std::string> fresh = ReadText(gallery / name);
        std::optional<std::string> current = ReadText(pictures / name);
        if (current && fresh && *current == *fresh)
            continue;
        if (update) {
            fs::copy_file(gallery / name, pictures / name, fs::copy_options::overwrite_existing);
            std::cout << "hv_docs: " << (pictures / name).string() << " copied from the gallery\n";
        } else {
            findings.Add((pictures / name).string() +
                         (current ? ": differs from the gallery's" : ": missing"));
        }
    }

    for (const std::string& problem : findings.problems)
        std::cout << "hv_docs: " << problem << "\n";
    if (!findings.problems.empty() && !update)
        std::cout << "hv_docs: " << findings.problems.size() << " differences; " << kRemedy
                  << "\n";
    return findings.problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string mode = argc == 5 ? argv[1] : "";
    if (mode != "update" && mode != "check") {
        std::cerr << "usage: hv_docs update|check HEADER DOCS GALLERY_FOLDER\n";
        return 2;
    }
    return Run(mode == "update", argv[2], argv[3], argv[4]);
}
