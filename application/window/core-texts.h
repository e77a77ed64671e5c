#pragma once
// Texts the core hands the window in English (load-cell start-up steps, information texts of
// the instrument manager), which the window shows translated in the context "MainWindow".
#include <string>
#include <vector>

// Every such text, as the core writes it; the list lupdate reads them from.
const std::vector<const char*>& CoreTexts();

// The text in the current language (UTF-8 both ways); a text without a translation as it is.
std::string TranslateCoreText(const std::string& text);
