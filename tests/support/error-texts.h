#pragma once
// The remote error queue as a client would read it out: every queued text, oldest first; the
// queue is left empty.
#include "instrument/utility/error.h"

#include <string>
#include <vector>

inline std::vector<std::string> TakeErrorTexts()
{
    std::vector<std::string> texts;
    cError reader;
    while (cError::size() > 0)
    {
        texts.push_back(cError::GetString());
        reader.Pop();
    }
    return texts;
}
