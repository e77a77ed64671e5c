#pragma once
// The prompt panel as a screen test meets it: one InputNag that the screens' prompts go to, what
// it shows, and its buttons clicked by caption.
#include "application/panels/input-nag.h"

#include <string>

class cPromptWatch
{
public:
    cPromptWatch();
    ~cPromptWatch();
    cPromptWatch(const cPromptWatch&) = delete;
    cPromptWatch& operator=(const cPromptWatch&) = delete;

    // The message of the prompt raised since the last Clear, "" for none.
    std::string Message() const;
    // Clicks the shown button of this caption; false when there is none.
    bool Click(const std::string& caption);
    // Forgets the shown prompt, so the next Message is that of a newer one.
    void Clear();

private:
    InputNag nag;
};
