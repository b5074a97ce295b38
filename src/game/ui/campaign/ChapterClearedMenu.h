#pragma once

#include "game/ui/menus/MorvikMenu.h"

namespace Morvik
{

/// Celebrates a cleared chapter of the campaign.
// PENDING: the chapter name, its art and the next chapter come with the campaign map; until then it keeps what it was opened with.
class CChapterClearedMenu final : public CMorvikMenu<CChapterClearedMenu>
{
public:
    EMenuId MenuId() const override { return EMenuId::ChapterCleared; }
    void SetChapterTier(int chapterTier) { _chapterTier = chapterTier; }
    int ChapterTier() const { return _chapterTier; }

private:
    int _chapterTier = 0;
};

} // namespace Morvik
