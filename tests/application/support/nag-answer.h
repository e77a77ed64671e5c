#pragma once
// What a user sees of the prompt panel and does with it: its message and a click on one button.
#include <string>

class InputNag;

// The shown message, "" while none.
std::string NagMessage(InputNag& nag);
// Clicks the shown button of that caption; false when there is none.
bool AnswerNag(InputNag& nag, const std::string& caption);
