// The check the write-code and live-test actions run before they write.
#include "editor/JSRoll.h"

#include "check/CheckBeforeWrite.h"
#include "widgets/FieldEdit.h"

bool JSRoll::checkBeforeWriting()
{
    const WriteCheck check =
        checkBeforeWrite(m_services, this, description(), {QString(), PagesStyle == PageStyle::Modern});
    if (check.goTo)
        showField(*check.goTo);
    return check.write;
}

// Selects before it focuses: List_buttons_Click answers a selection by focusing Normal_Button, so
// the focus set here has to come last. A place without a field means Btn_Bg.
void JSRoll::showField(const FindingPlace &place)
{
    if (place.button >= 0)
        selectButton(place.button);
    FieldEdit *field = place.field ? buttonFields()[std::size_t(*place.field)] : Btn_Bg;
    field->setFocus(Qt::OtherFocusReason);
}
