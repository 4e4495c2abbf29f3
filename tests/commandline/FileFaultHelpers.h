// SPDX-License-Identifier: MIT
#pragma once
// What the tests of the program's files look at: names in a folder, bytes, temporary files left.
#include "../support/PdfText.h"

#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::string contentOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void writeFile(const std::string& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

inline std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* d = ::opendir(folder.c_str())) {
        while (const dirent* e = ::readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                names.push_back(e->d_name);
        ::closedir(d);
    }
    return names;
}

inline bool leftTemporaries(const std::string& folder)
{
    for (const std::string& name : namesIn(folder))
        if (name.rfind(".velmora-", 0) == 0)
            return true;
    return false;
}

inline bool isPdf(const std::string& path) { return contentOf(path).rfind("%PDF-", 0) == 0; }

// The text of a PDF as pdftotext reads it; empty when it cannot.
inline std::string textOf(const std::string& pdf) { return pdfText(QString::fromStdString(pdf)).toStdString(); }

inline bool isRoot() { return ::geteuid() == 0; }
