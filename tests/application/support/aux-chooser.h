#pragma once
// The auxiliary-field chooser as a test reads it: the texts of the shown buttons page by page,
// greyed ones marked, what it asked for and what it told the home screen.
#include "application/panels/input-auxiliary.h"

#include <string>
#include <vector>

class cAuxChooser
{
public:
    cAuxChooser();

    // The buttons a user sees on page 0 or 1, top to bottom; a greyed one ends in " (greyed)".
    std::vector<std::string> Page(int page);
    // The page shown and the page whose dot is active (-1 for none).
    int ShownPage() const;
    int ActiveDot() const;
    void Touch(const char* name);

    InputAuxiliary panel;
    std::vector<int> inputs;
    std::vector<std::pair<int, int>> relabelled; // field, kind
};
