#pragma once
// The screens and panels not built yet, each an empty titled page (cPlaceholderPage). A page that
// is built replaces its two lines here by its own header. The stand-ins live in a namespace of
// their own, so none shares its symbols with a real page of the same name: a real page's header
// seen beside its stand-in fails to compile instead of the two mixing at the link.
#include "application/window/placeholder-page.h"

namespace pending
{
} // namespace pending
