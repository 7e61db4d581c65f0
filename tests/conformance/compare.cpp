// Compares the conformance program's two transcripts, the stand-in's and Wine's, line by line
// by probe id, against the file of known differences:
//
//   hv_conformance_compare KNOWN STANDIN.txt WINE.txt
//
// A probe whose values differ fails unless an entry of KNOWN names it; a probe missing on one
// side fails; an entry that names no differing probe any more fails (the difference is gone,
// so the entry goes too), and so does an entry that neither is marked open nor cites the
// documentation. Exit status 0 when nothing failed.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

struct Entry {
    std::string pattern;  // a probe id, or a prefix followed by '*'
    std::string reason;
    int line = 0;
    bool used = false;
};

std::string Trimmed(const std::string& s)
{
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool ReadTranscript(const char* path, std::map<std::string, std::string>* probes,
                    std::vector<std::string>* order)
{
    std::ifstream in(path);
    if (!in) {
        std::cerr << "conformance: cannot read " << path << "\n";
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        size_t colon = line.find(": ");
        if (line.empty() || colon == std::string::npos)
            continue;
        std::string id = line.substr(0, colon);
        if (std::find(order->begin(), order->end(), id) == order->end())
            order->push_back(id);
        (*probes)[id] = line.substr(colon + 2);
    }
    return true;
}

bool Matches(const Entry& entry, const std::string& id)
{
    if (!entry.pattern.empty() && entry.pattern.back() == '*')
        return id.compare(0, entry.pattern.size() - 1, entry.pattern, 0,
                          entry.pattern.size() - 1) == 0;
    return entry.pattern == id;
}

bool ReadKnown(const char* path, std::vector<Entry>* entries)
{
    std::ifstream in(path);
    if (!in) {
        std::cerr << "conformance: cannot read " << path << "\n";
        return false;
    }
    bool ok = true;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::string text = Trimmed(line);
        // "gallery." and "sample." entries belong to the comparisons of pictures
        // (gallery_compare.cpp).
        if (text.empty() || text[0] == '#' || text.rfind("gallery.", 0) == 0 ||
            text.rfind("sample.", 0) == 0)
            continue;
        size_t colon = text.find(": ");
        Entry entry;
        entry.line = number;
        if (colon != std::string::npos) {
            entry.pattern = text.substr(0, colon);
            entry.reason = Trimmed(text.substr(colon + 2));
        }
        bool open = entry.reason.rfind("open:", 0) == 0;
        bool cited = entry.reason.find("doc:") != std::string::npos;
        if (entry.pattern.empty() || entry.reason.empty() || (!open && !cited)) {
            std::cerr
                << path << ":" << number
                << ": an entry is \"probe-id: reason\", its reason starting with \"open:\" or "
                   "citing the documentation with \"doc:\"\n";
            ok = false;
            continue;
        }
        entries->push_back(entry);
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: " << argv[0] << " KNOWN STANDIN.txt WINE.txt\n";
        return 2;
    }
    std::vector<Entry> known;
    std::map<std::string, std::string> standin, wine;
    std::vector<std::string> order;
    bool ok = ReadKnown(argv[1], &known);
    if (!ReadTranscript(argv[2], &standin, &order) || !ReadTranscript(argv[3], &wine, &order))
        return 1;
    if (standin.empty() || wine.empty()) {
        std::cerr << "conformance: a transcript is empty\n";
        return 1;
    }

    int same = 0, listed = 0, failed = 0;
    for (const std::string& id : order) {
        auto s = standin.find(id), w = wine.find(id);
        if (s != standin.end() && w != wine.end() && s->second == w->second) {
            ++same;
            continue;
        }
        Entry* entry = nullptr;
        for (Entry& e : known)
            if (Matches(e, id))
                entry = &e;
        if (entry) {
            entry->used = true;
            ++listed;
            continue;
        }
        ++failed;
        std::cout << "DIFFERS " << id
                  << "\n  stand-in: " << (s != standin.end() ? s->second : std::string("(missing)"))
                  << "\n  wine:     " << (w != wine.end() ? w->second : std::string("(missing)"))
                  << "\n";
    }
    for (const Entry& e : known)
        if (!e.used) {
            ++failed;
            std::cout << "STALE " << argv[1] << ":" << e.line << ": " << e.pattern
                      << " no longer differs; remove the entry\n";
        }
    std::cout << "conformance: " << order.size() << " probes, " << same << " agree, " << listed
              << " listed as known differences, " << failed << " failures\n";
    return ok && failed == 0 ? 0 : 1;
}
