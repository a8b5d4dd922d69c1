/*
 * Joins the model's names and slots with the page-wide choices that options fills in.
 */
#include "model/PageOptions.h"

#include "model/MenuModel.h"

MenuDescription describeMenu(const MenuModel &model, const PageOptions &options)
{
    MenuDescription menu;
    menu.names = model.names();
    menu.table = model.table();
    options.describePage(menu);
    return menu;
}
