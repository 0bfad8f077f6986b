/*
 * Turns the core's description of the loading into a picture laid over the window's panel. Show
 * stores the boxes, labels and dot worked out by EnvelopeViewOf and asks for a repaint, and
 * paintEvent draws that stored view without working anything out again. The layout table gives
 * positions in window pixels, so they pass through InPanel before they are drawn.
 */
#include "cg_envelope_view.h"

#include <QPainter>

#include "windows_colour.h"

namespace trimset::ui {
namespace {

QFont EnvelopeFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial"), QStringLiteral("DejaVu Sans Condensed")});
    font.setPixelSize(layout::PixelSize(layout::kCgEnvelopeFont));
    font.setBold(layout::IsBold(layout::kCgEnvelopeFont));
    return font;
}

// The table's window pixels in the panel's own.
QRect InPanel(const layout::Rect& at) {
    // The widget sits exactly on kCgPanelAt, so taking off the panel's corner is enough: a box 12
    // pixels right of the panel's left edge gets x = 12.
    return QRect(at.left - layout::kCgPanelAt.left, at.top - layout::kCgPanelAt.top, at.width,
                 at.height);
}

}  // namespace

CgEnvelopeView::CgEnvelopeView(QWidget* parent) : QWidget(parent) {
    setObjectName(QString::fromUtf8(layout::kCgEnvelopeName.data(),
                                    static_cast<qsizetype>(layout::kCgEnvelopeName.size())));
    const layout::Rect& panel = layout::kCgPanelAt;
    setGeometry(panel.left, panel.top, panel.width, panel.height);
    // Over the panel of the picture: the window's mouse drag passes through.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CgEnvelopeView::Show(const CgDescription& cg) {
    view_ = EnvelopeViewOf(cg);
    update();
}

void CgEnvelopeView::paintEvent(QPaintEvent*) {
    // Until the first Show there is nothing to draw.
    if (!view_) return;
    QPainter painter(this);
    // Whole pixels edge to edge, as GDI draws them in the other window.
    const auto outlined = [&painter](const QRect& at, std::uint32_t face, std::uint32_t edge) {
        painter.setPen(WindowsColour(edge));
        painter.setBrush(WindowsColour(face));
        // A one-pixel pen draws one pixel beyond the rectangle's width and height, so a box 100
        // wide is passed as 99 to cover 100.
        painter.drawRect(at.adjusted(0, 0, -1, -1));
    };
    outlined(InPanel(view_->plot), layout::kCgPlotFace, layout::kCgPlotEdge);
    outlined(InPanel(view_->limit_box), layout::kCgLimitFace, layout::kCgLimitEdge);

    painter.setFont(EnvelopeFont());
    painter.setPen(WindowsColour(layout::kDarkRed));
    for (const EnvelopeLabel& label : view_->labels) {
        // Left is not told apart here: whatever is not Right is centred.
        const Qt::Alignment align =
            label.align == layout::Align::Right ? Qt::AlignRight : Qt::AlignHCenter;
        painter.drawText(InPanel(label.at), align | Qt::AlignVCenter,
                         QString::fromStdString(label.text));
    }
    if (view_->point) {
        // Switched on after the boxes and labels, so that smoothing touches the dot alone.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(WindowsColour(view_->point_colour));
        painter.drawEllipse(InPanel(*view_->point));
    }
}

}  // namespace trimset::ui
