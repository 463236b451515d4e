#pragma once
// Where a window of the designer stands and how large it is, kept in the current user's section of
// the settings store (Software\Porvex\Ledrin\<name>: Left, Top, Width, Height) when it closes and put
// back when it opens; the default place until one is kept.

#include <string>

#include <QRect>
#include <QWidget>

namespace ledrin {

QRect KeptPlace(const std::string& name, const QRect& byDefault);
void KeepPlace(const std::string& name, const QWidget& window);

}  // namespace ledrin
