/*
 * Registers the tea book's configs and views, so a new one must be added here.
 */
#include "game/types.h"

#include "game/tea_book/tea_book.h"
#include "game/tea_book/tea_book_page.h"

void VSK::RegisterTeaBookTypes() {
    Register<TeaBookConfig, TeaBookItemConfig>();
    Register<TeaBookPageView, Pages::TeaBook::TeaBookItemView, TeaBookInfoPageView>();
}
