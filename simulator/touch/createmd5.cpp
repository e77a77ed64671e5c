// Stand-in for the maker's createmd5 script: "-i <file>" writes "<file>.md5" beside it, the
// file's MD5 in hexadecimal, two blanks and its name, as md5sum prints it.
#include "simulator/touch/touch-tool.h"

#include <openssl/evp.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3 || std::string(argv[1]) != "-i")
    {
        std::fprintf(stderr, "usage: createmd5 -i <file>\n");
        return 2;
    }
    const std::string path = argv[2];
    std::string content;
    if (!TouchTool::Read(path, content))
    {
        std::fprintf(stderr, "createmd5: cannot read %s\n", path.c_str());
        return 1;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(content.data(), content.size(), digest, &length, EVP_md5(), nullptr) != 1)
        return 1;
    std::string line;
    char hex[3];
    for (unsigned i = 0; i < length; ++i)
    {
        std::snprintf(hex, sizeof hex, "%02x", digest[i]);
        line += hex;
    }
    const size_t slash = path.rfind('/');
    line += "  " + (slash == std::string::npos ? path : path.substr(slash + 1)) + "\n";
    if (!TouchTool::WriteReplacing(path + ".md5", line))
    {
        std::fprintf(stderr, "createmd5: cannot write %s.md5\n", path.c_str());
        return 1;
    }
    return 0;
}
