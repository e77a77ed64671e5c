/*
 * Points XDG_RUNTIME_DIR at a fresh folder when it is unset or empty; a non-empty path marks the
 * folder as made here, so only then does the destructor undo it.
 */
#include "tests/application/support/runtime-dir.h"

#include <QDir>
#include <cstdlib>

cPrivateRuntimeDir::cPrivateRuntimeDir()
{
    const char* given = std::getenv("XDG_RUNTIME_DIR");
    if (given != nullptr && *given != '\0')
        return;
    char name[] = "/tmp/hvx-runtime-XXXXXX";
    // mkdtemp makes it 0700.
    if (::mkdtemp(name) == nullptr)
        return;
    path = name;
    ::setenv("XDG_RUNTIME_DIR", name, 1);
}

cPrivateRuntimeDir::~cPrivateRuntimeDir()
{
    if (path.empty())
        return;
    ::unsetenv("XDG_RUNTIME_DIR");
    QDir(QString::fromStdString(path)).removeRecursively();
}
