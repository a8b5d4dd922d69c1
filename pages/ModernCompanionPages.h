#pragma once

#include "pages/PageNames.h"
#include "pages/PageText.h"

#include <QByteArray>

// The empty pages of the framed layouts' regions, HTML5 in UTF-8, naming the run's files by names.
PageText modernMainPage(const PageNames &names);
PageText modernBannerPage(const PageNames &names);
PageText modernBottomPage(const PageNames &names);

// A transparent GIF pixel: the picture of a state that names none, since <img> needs a source,
// and the pages' icon.
QByteArray blankPicture();
