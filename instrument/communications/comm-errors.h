#pragma once
// How the ports raise the errors a user or a remote client must see.
#include <string>

enum eCommErrorCode
{
    ERR_COMMUNICATION = 4,
    ERR_BUFFER_OVERFLOW = 5
};

// Raises the error with its extra text on the program's error register.
void ReportCommError(int code, const std::string& text);
