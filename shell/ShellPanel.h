#pragma once

#include <array>
#include <cstddef>

class ClickablePicture;
class ExplanationLine;
class QFrame;
class QTimer;
class QWidget;

// The main window's shell: the explanation line, the tool strips' grey grounds and the frames the
// mouse moves over them, the help and contact pictures with their hover twins, and the banner
// strip with its timer. Made before the other panels, so that the grounds and frames lie beneath.
struct ShellPanel {
    explicit ShellPanel(QWidget *window);
    // A banner's picture, made when it first comes on top rather than while the window opens.
    void drawBanner(std::size_t index) const;

    QFrame *schemeStripGround; // beneath the scheme and live-test pictures
    QFrame *listToolsGround;   // beneath the list's tool pictures
    QFrame *schemeStripFrame;
    QFrame *listToolsFrame;
    ExplanationLine *explanation;
    ClickablePicture *helpPicture;
    ClickablePicture *helpHoverPicture;
    // Stacked: banner 0 on top.
    std::array<ClickablePicture *, 5> banners;
    ClickablePicture *creditPicture;
    ClickablePicture *creditHoverPicture;
    ClickablePicture *emailPicture;
    ClickablePicture *emailHoverPicture;
    QTimer *bannerTimer;
};
