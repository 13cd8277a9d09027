/*
 * Fills a leaderboard one page at a time, plus a separate row for the player's own place. Enabling
 * the ladder clears it and asks for page 0 and the own entry; LoadPage() sends the request,
 * LoadBoard() replaces the rows when the answer comes, and SetEntryData() fills both kinds of row.
 * The loading flag allows one page request at a time and is lowered by the answer or the error.
 * Callbacks hold a handle instead of a bare pointer, because the ladder may be gone by then.
 */
#include "game/accounts/ladder.hpp"

#include "engine/scene/object.hpp"
#include "game/accounts/account_services.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/foundation/value_view.hpp"

namespace game {

// Positions count from zero, so position 0 is shown as 1. Each label is optional and skipped when
// missing.
void LadderEntry::Set(int position, const std::string& name, int statistic) {
    if (engine::ui::Text* t = pos.Get()) t->text = ValueView::ValueToString(position + 1);
    if (engine::ui::Text* t = Name.Get()) {
        t->plain = true;  // another player's name: never markup
        t->text = name;
    }
    if (engine::ui::Text* t = value.Get()) t->text = ValueView::ValueToString(statistic);
}

void LadderEntry::SetIcon(const Picture& picture, bool active) {
    engine::ui::Image* image = icon.Get();
    if (image == nullptr) return;
    image->sprite = picture;
    image->SetEnabled(active);
}

// An empty asset name hides its image, so a row without a hat shows no empty picture.
void LadderEntry::SetSkinIcon(const std::string& head, const std::string& hat) {
    if (engine::ui::Image* image = iconSkin.Get()) {
        image->sprite.asset = head;
        image->SetEnabled(!head.empty());
    }
    if (engine::ui::Image* image = hatSkin.Get()) {
        image->sprite.asset = hat;
        image->SetEnabled(!hat.empty());
    }
}

void LadderEntry::SetIconSize(float scale) {
    iconSize = scale;
    if (engine::ui::Image* image = icon.Get()) image->GetTransform().SetLocalScale({scale, scale});
}

void LadderEntry::SetColor(engine::Color color) {
    for (auto* label : {pos.Get(), Name.Get(), value.Get()}) {
        if (label != nullptr) label->color = color;
    }
}

// Shows the given state object and hides the other two. An empty handle matches none of the live
// ones and so hides all three, which is how LoadBoard() reveals the rows.
void Ladder::ShowState(engine::Handle<engine::Object> state) {
    for (auto& s : {loadingState, emptyState, failedState}) {
        if (engine::Object* o = s.Get()) o->SetActive(s == state);
    }
}

// Rows may already have been destroyed elsewhere, so each handle is resolved first; clearing the
// list also makes LoadPage() show the loading state again.
void Ladder::RemoveAll() {
    for (auto& row : elements) {
        if (engine::Object* o = row.Get()) engine::World().Destroy(*o);
    }
    elements.clear();
}

void Ladder::OnEnable() {
    RemoveAll();
    // The likes arrive later and are not waited for, so the page requested below may still hold
    // the previous value.
    if (type == LadderType::constructed) BackendController::UpdateCreatorLikes();
    // Lowered first, because a request left over from an earlier showing would otherwise make
    // LoadPage() return at once.
    loading = false;
    LoadPage(0);
    services::Backend* backend = AccountServices::Get().backend;
    if (backend == nullptr) return;
    engine::Handle<Ladder> me(this);
    backend->GetLeaderboardAroundPlayer(
        charName, 1,
        {life_,
         [me](const std::vector<services::LeaderboardEntry>& entries) {
             Ladder* ladder = me.Get();
             // With no entry for the player the own row keeps what it showed before.
             if (ladder == nullptr || entries.empty()) return;
             if (LadderEntry* own = ladder->self.Get()) {
                 ladder->SetEntryData(entries.front(), *own);
             }
         },
         [](const services::Error& e) { BackendController::Instance().OnError(e); }});
}

void Ladder::LoadPage(int newPage) {
    services::Backend* backend = AccountServices::Get().backend;
    if (backend == nullptr) {
        ShowState(failedState);
        return;
    }
    // Ignores a step before the first page and clicks made while a page is on its way.
    if (newPage < 0 || loading) return;
    page = newPage;
    loading = true;
    // When rows are present they stay visible until the new page replaces them, so paging doesn't
    // flash the loading state.
    if (elements.empty()) ShowState(loadingState);
    engine::Handle<Ladder> me(this);
    // The start is counted in entries: with a page size of 20, page 2 begins at entry 40.
    backend->GetLeaderboard(charName, page * pageSize, pageSize,
                            {life_,
                             [me](const std::vector<services::LeaderboardEntry>& entries) {
                                 if (Ladder* ladder = me.Get()) ladder->LoadBoard(entries);
                             },
                             [me](const services::Error& e) {
                                 if (Ladder* ladder = me.Get()) {
                                     ladder->loading = false;
                                     // A failed page change leaves the old rows up; the failure
                                     // state appears when there is nothing else to show.
                                     if (ladder->elements.empty()) ladder->ShowState(ladder->failedState);
                                 }
                                 BackendController::Instance().OnError(e);
                             }});
}

void Ladder::LoadBoard(const std::vector<services::LeaderboardEntry>& entries) {
    if (engine::ui::Button* next = pageSwitchButtonNext.Get()) {
        // A full page is taken as a sign that more may follow. If the last page is exactly full,
        // the next one comes back empty and this button disappears there.
        next->GetObject().SetActive(static_cast<int>(entries.size()) >= pageSize);
        // This runs for each loaded page, so without clearing, the handlers would pile up and one
        // click would call LoadPage() several times.
        next->onClick.Clear();
        next->onClick.Subscribe(*this, [this] { LoadPage(page + 1); });
    }
    if (engine::ui::Button* prev = pageSwitchButtonPrev.Get()) {
        prev->GetObject().SetActive(page > 0);
        prev->onClick.Clear();
        prev->onClick.Subscribe(*this, [this] { LoadPage(page - 1); });
    }
    RemoveAll();
    engine::Object* parent = holder.Get();
    for (const services::LeaderboardEntry& entry : entries) {
        if (parent == nullptr || !rowTemplate) break;
        engine::Object& row = engine::World().Instantiate(rowTemplate, {}, 0.0f, parent);
        elements.emplace_back(&row);
        if (LadderEntry* e = row.Get<LadderEntry>()) SetEntryData(entry, *e);
    }
    // An empty page counts as an empty board only at page 0; further on, all state objects are
    // hidden and the previous button leads back.
    ShowState(entries.empty() && page == 0 ? emptyState : engine::Handle<engine::Object>());
    loading = false;
}

void Ladder::SetEntryData(const services::LeaderboardEntry& entry, LadderEntry& row) const {
    row.Set(entry.position, entry.display_name, static_cast<int>(entry.value));
    LadderIcon icon = LadderRankIcon(type, static_cast<int>(entry.value));
    row.SetIcon(icon.picture, icon.shown);
    // A scale of 1 leaves the row's icon at the size it already has.
    if (icon.scale != 1.0f) row.SetIconSize(icon.scale);
    row.SetColor(LadderRowColor(type, entry.position, colors));
    // A look beyond the catalogue (a newer game's item) shows the plain robot.
    const AvatarLook look = ParseAvatarLook(entry.avatar_url);
    // Returns an empty string for a negative index or one past the end, so a look read from
    // another player's data can't reach outside the lists.
    const auto pick = [](const std::vector<std::string>& list, int index) {
        return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)]
                                                                      : std::string();
    };
    std::string head = pick(skinHeads, look.skin);
    if (head.empty()) head = pick(skinHeads, 0);
    // The hat has no fallback: an unknown index gives an empty name, and SetSkinIcon() hides the
    // image.
    row.SetSkinIcon(head, pick(hatPictures, look.hat));
}

}  // namespace game
