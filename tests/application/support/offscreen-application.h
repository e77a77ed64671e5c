#pragma once
// An offscreen application for a test whose main makes none (the end-to-end tests), so that it
// can lay out a screen or a panel as the program would and learn where its buttons lie.
void OffscreenApplication();
