/*
 * Shows the simulated phone services as sheets and turns the player's choice into the answer that
 * the service expects. The methods follow one pattern: open a sheet, fill its body, bind buttons
 * to integer choices, then suspend until a choice arrives. After that, the choice and sometimes
 * the state of a control on the sheet are mapped to the result. Controls are read after the wait,
 * which works because a sheet outlives its choice for the length of its fade. The sheets share one
 * canvas, which is created when the first of them opens.
 */
#include "Game/Scenes/Services/ServiceSheets.h"

#include <algorithm>

#include "Corvane/Model/Offers.h"
#include "Game/Scenes/Services/Sheet.h"
#include "Game/Scenes/Services/SimulatedVideo.h"
#include "Game/Scripts/Util/Utils.h"
#include "Platform/Base/Parsing.h"
#include "Platform/Services/StandIns/StandIns.h"

using namespace ui;

namespace {

/// The choice of a sheet's main button.
constexpr int Confirmed = 0;
/// The choice of its second one.
constexpr int Alternative = 1;
/// The choice of a button that makes the service fail, as a real one can.
constexpr int Failure = 2;

constexpr float Width = 800;
/// For three buttons in a row.
constexpr float WideWidth = 1020;
/// What the row of buttons leaves of the body.
const Spot AboveActions = Filling({0, 0, 0, 106});

// Looks up a text by key, so Entry("pay") stands for "Services.pay".
Text Entry(const std::string& name) {
    return Text("Services." + name);
}

/// The chips that the catalogue promises for a store product; 0 when it does not list it.
int64_t ChipsOf(const std::string& productId) {
    // A copy, because the products of the offers are appended to it and the catalogue must stay as
    // it is.
    std::vector<Products::Product> products = Products::List;
    for (const auto& offer : Offers::List) {
        products.insert(products.end(), offer->Products.begin(), offer->Products.end());
    }
    // Finds the first match, so a product listed in both places takes its chips from the store
    // list and not from an offer.
    const auto found = std::ranges::find(products, productId, &Products::Product::ExternalRefCode);
    return found == products.end() ? 0 : found->ChipAmount;
}

// The returned button is the whole row, not yet bound to anything; the caller gives it its choice.
Button& AddAccountRow(Node& column, std::string nodeName, const std::string& name, Color color) {
    Node& row = AddListRow(column, std::move(nodeName));
    Node& disc = AddImage(row, "Disc", art::Disc(), At(Anchor::Left, {16, 0}, {68, 68}), color).GetNode();
    AddIcon(disc, "person", Sized({48, 48}));
    AddLabel(row, "Name", Text::Literal(name), theme::Strong.Left(), Filling({104, 0, 80, 0}));
    AddIcon(row, "chevron_right", At(Anchor::Right, {-16, 0}, {48, 48}), theme::TextSoft);
    return MakePressable(row, 0.98f);
}

// `number` is part of the text keys: 3 shows "question3" and "answer3", so both texts must exist
// for each number passed in.
void AddQuestion(Node& list, int number) {
    Node& row = AddListRow(list, fmt::format("Question{}", number), 116);
    AddLabel(row, "Question", Entry(fmt::format("question{}", number)), theme::Strong.Sized(28).Left().In(theme::Gold),
             Band(Anchor::Top, -6, 40, theme::GapM));
    AddLabel(row, "Answer", Entry(fmt::format("answer{}", number)), theme::Body.Sized(23).Left().Top().Wrapped(),
             Filling({theme::GapM, 44, theme::GapM, 0}));
}

/// Text from elsewhere, in a well above the buttons.
void AddQuotation(const Sheet& sheet, std::string text) {
    Node& well = AddPlate(sheet.Body(), "Well", theme::Well, AboveActions);
    AddLabel(well, "Quotation", Text::Literal(std::move(text)), theme::Body.Sized(25).Wrapped(),
             Filling({theme::GapM, theme::GapS}));
}

/// Five stars, of which a tap lights all up to the one tapped.
class StarPicker final : public Component {
public:
    static StarPicker& AddTo(Node& row) {
        constexpr int StarCount = 5;
        auto& picker = row.Add<StarPicker>();
        // Counts from 1 so that the captured number is the rating itself: a tap on the third star
        // calls Pick(3).
        for (int count = 1; count <= StarCount; ++count) {
            Image& star = AddPicture(row, fmt::format("Star{}", count), "ui/star", Sized({96, 96}));
            MakePressable(star.GetNode(), 0.85f).onClick.Add(picker, [&picker, count] { picker.Pick(count); });
            picker._stars.emplace_back(star);
        }
        // Darkens the stars while onPicked still has no listeners, so this first call can't be
        // mistaken for a pick by the player.
        picker.Pick(0);
        return picker;
    }

    int Picked() const { return _picked; }

    Event<> onPicked;

private:
    // The parameter is used up as a countdown, which is why it is stored first. Pick(3) compares
    // 3, 2, 1, 0 and -1 with zero, so three stars light up and two go dark. The event also fires
    // when the same star is tapped again.
    void Pick(int count) {
        _picked = count;
        for (const Ref<Image>& star : _stars) {
            star->SetTint(count-- > 0 ? Color::White : theme::Night.WithAlpha(0.75f));
        }
        onPicked();
    }

    std::vector<Ref<Image>> _stars;
    int _picked = 0;
};

} // namespace

void ServiceSheets::Install() {
    StandIns::Get().sheets = std::make_unique<ServiceSheets>();
}

// Makes the canvas on first use, below the root that is kept across scenes, and makes it again if
// the reference has become empty. For the name "Payment" the texts are "Services.PaymentTitle" and
// "Services.PaymentNote", so a new sheet needs both.
Sheet& ServiceSheets::Open(const std::string& name, Vec2 bodySize) {
    if (!_canvas) {
        _canvas = Canvas::Create(Scenes::KeptRoot(), "ServiceSheets", theme::Layer::ServiceSheets).GetNode();
    }
    return Sheet::Open(*_canvas, name, Entry(name + "Title"), Entry(name + "Note"), bodySize);
}

// The sheet grows with the list: two names on a social sheet need 60 for the prompt, two row
// pitches of 96 plus a gap, and 84 plus a gap for the action row. The column leaves out the same
// prompt and action heights, so these constants have to change together with the layout.
Task<std::optional<size_t>> ServiceSheets::PickAccount(AccountKind kind, std::vector<std::string> names) {
    constexpr float PromptHeight = 60;
    constexpr float RowPitch = 96 + theme::GapS;
    constexpr float ActionsHeight = 84 + theme::GapM;
    constexpr std::array Colors{theme::Blue, theme::Green, theme::Red};
    const bool social = kind == AccountKind::Social;
    const float rows = RowPitch * static_cast<float>(names.size()) + (social ? ActionsHeight : 0);
    Sheet& sheet = Open("Account", {Width, PromptHeight + rows});
    AddLabel(sheet.Body(), "Prompt", Entry(kind == AccountKind::Apple ? "applePrompt" : "socialPrompt"), theme::Body,
             Band(Anchor::Top, 0, 44));
    Node& column =
        AddColumn(sheet.Body(), "Accounts", Filling({0, PromptHeight, 0, social ? ActionsHeight : 0}), theme::GapS);
    for (size_t i = 0; i < names.size(); ++i) {
        // The colours start over after three rows, so the fourth account is blue like the first.
        sheet.Bind(AddAccountRow(column, fmt::format("TestAccount{}", i), names[i], Colors[i % Colors.size()]),
                   static_cast<int>(i));
    }
    if (social) {
        sheet.AddAction("SignInFailButton", Entry("failSignIn"), Tone::Red, Failure);
    }
    const int choice = co_await sheet.Choice();
    if (choice == Sheet::Closed) {
        co_return std::nullopt;
    }
    co_return choice == Failure&& social ? FailedSignIn : static_cast<size_t>(choice);
}

// The strings are taken by value because a coroutine keeps its own copy of such parameters;
// references could dangle once it is suspended at the wait below.
Task<SheetPresenter::Payment> ServiceSheets::AskPayment(std::string productId, std::string price) {
    Sheet& sheet = Open("Payment", {WideWidth, 360});
    Node& order = AddPlate(sheet.Body(), "Order", theme::Well, Band(Anchor::Top, -6, 180));
    AddPicture(order, "Chips", "ui/chip-pile-4", At(Anchor::Left, {theme::GapM, 0}, {180, 150}));
    const int64_t chips = ChipsOf(productId);
    // A product without chips in the catalogue is shown by its raw id, since the chips text would
    // have no amount to tell.
    Label& product = AddLabel(order, "Product", chips > 0 ? Entry("chips") : Text::Literal(productId),
                              theme::Heading.Left(), At(Anchor::Left, {220, 22}, {360, 50}));
    product.SetVariable(chips);
    AddLabel(order, "Seller", Entry("seller"), theme::Note.Left(), At(Anchor::Left, {220, -24}, {360, 36}));
    AddLabel(order, "Price", Text::Literal(price), theme::Amount.Sized(50).Right(),
             At(Anchor::Right, {-theme::GapL, 0}, {180, 70}));
    AddLabel(sheet.Body(), "Hint", Entry("deferHint"), theme::Note, Band(Anchor::Bottom, 108, 44));
    sheet.AddAction("DeclineButton", Entry("decline"), Tone::Red, Failure);
    sheet.AddAction("DeferButton", Entry("defer"), Tone::Blue, Alternative);
    sheet.AddAction("PayButton", Entry("pay"), Tone::Green, Confirmed);

    switch (co_await sheet.Choice()) {
    case Confirmed:
        co_return Payment::Pay;
    case Alternative:
        co_return Payment::Defer;
    case Failure:
        co_return Payment::Decline;
    // Reached by the close button, whose choice is Sheet::Closed. Leaving the sheet is thus told
    // apart from declining, which is a failure of the payment.
    default:
        co_return Payment::Cancel;
    }
}

Task<SheetPresenter::Consent> ServiceSheets::AskConsent() {
    Sheet& sheet = Open("Consent", {Width, 320});
    Node& area = AddNode(sheet.Body(), "Question", AboveActions);
    AddPicture(area, "Picture", "ui/video", At(Anchor::Left, {theme::GapS, 0}, {180, 180}));
    AddLabel(area, "Text", Entry("consentText"), theme::Body.Left().Wrapped(), Filling({220, 0, 0, 0}));
    sheet.AddAction("ConsentBasicButton", Entry("consentBasic"), Tone::Blue, Alternative);
    sheet.AddAction("ConsentAllowButton", Entry("consentAllow"), Tone::Green, Confirmed);

    const int choice = co_await sheet.Choice();
    // Has to be tested before the return below, which takes whatever isn't Confirmed for basic
    // consent and would turn a closed sheet into an answer.
    if (choice == Sheet::Closed) {
        co_return Consent::Dismissed;
    }
    co_return choice == Confirmed ? Consent::Personalised : Consent::Basic;
}

// Collecting is locked until the video reports its end, but failing and closing are possible
// throughout. The fail button wins even after the end.
Task<SheetPresenter::Video> ServiceSheets::PlayVideo(double seconds) {
    Sheet& sheet = Open("Video", {960, 520});
    SimulatedVideo& video = SimulatedVideo::AddTo(AddNode(sheet.Body(), "Screen", AboveActions), seconds);
    sheet.AddAction("VideoFailButton", Entry("failVideo"), Tone::Red, Failure);
    Button& collect = sheet.AddAction("VideoCollectButton", Entry("collect"), Tone::Green, Confirmed);
    collect.SetInteractable(false);
    video.onEnded.Add(collect, [&collect] { collect.SetInteractable(true); });
    if (co_await sheet.Choice() == Failure) {
        co_return Video::Failed;
    }
    // Goes by the video and not by the button, so closing the sheet after the end still counts as
    // watched. Closing it at second 3 of 5 gives Closed.
    co_return video.HasEnded() ? Video::Watched : Video::Closed;
}

// The choice itself is ignored: the done button and the close button both return the switch as it
// stands. Closing the sheet therefore doesn't undo a change.
Task<bool> ServiceSheets::EditNotificationSettings(bool enabled) {
    Sheet& sheet = Open("Notifications", {Width, 280});
    Node& column = AddColumn(sheet.Body(), "Switches", Band(Anchor::Top, -6, 96));
    Toggle& allow = AddSwitchRow(column, "NotificationsSwitch", "notifications", Entry("allowNotifications"), 96);
    // Set without notifying, so that showing the current state isn't reported as a change made by
    // the player.
    allow.SetIsOnWithoutNotify(enabled);
    AddLabel(sheet.Body(), "Hint", Entry("notificationsHint"), theme::Note, Band(Anchor::Bottom, 110, 44));
    sheet.AddAction("NotificationsDoneButton", Entry("done"), Tone::Green, Confirmed);
    co_await sheet.Choice();
    co_return allow.IsOn();
}

Task<> ServiceSheets::ShowFaqs() {
    constexpr int QuestionCount = 6;
    Sheet& sheet = Open("Faq", {1100, 520});
    const ScrollView& list = AddList(sheet.Body(), "Questions", AboveActions);
    for (int number = 1; number <= QuestionCount; ++number) {
        AddQuestion(*list.content, number);
    }
    sheet.AddAction("FaqDoneButton", Entry("done"), Tone::Green, Confirmed);
    co_await sheet.Choice();
}

// Gives an empty string when the sheet is closed, even if something was typed.
Task<std::string> ServiceSheets::AskFeedback() {
    constexpr int MaxLength = 240;
    Sheet& sheet = Open("Feedback", {Width, 340});
    TextInput& field = AddTextField(sheet.Body(), "FeedbackField", Entry("feedbackPlaceholder"), AboveActions,
                                    theme::Body.Left().Top().Wrapped());
    field.characterLimit = MaxLength;
    Button& send = sheet.AddAction("FeedbackSendButton", Entry("send"), Tone::Green, Confirmed);
    send.SetInteractable(false);
    // Trimming only decides whether sending is possible: three spaces leave the button locked. The
    // text returned keeps its outer spaces.
    field.onValueChanged.Add(send, [&send](const std::string& text) { send.SetInteractable(!Trimmed(text).empty()); });
    const int choice = co_await sheet.Choice();
    co_return choice == Confirmed ? field.String() : std::string();
}

// Returns 1 to 5, or 0 when the sheet is closed, even if stars were lit. A submitted 0 can't
// occur, because the button is unlocked by the first pick.
Task<int> ServiceSheets::AskRating() {
    Sheet& sheet = Open("Review", {Width, 300});
    AddLabel(sheet.Body(), "Prompt", Entry("reviewPrompt"), theme::Body, Band(Anchor::Top, -4, 44));
    StarPicker& stars = StarPicker::AddTo(AddRow(sheet.Body(), "Stars", Band(Anchor::Top, -70, 96)));
    Button& submit = sheet.AddAction("ReviewSubmitButton", Entry("submit"), Tone::Green, Confirmed);
    submit.SetInteractable(false);
    stars.onPicked.Add(submit, [&submit] { submit.SetInteractable(true); });
    const int choice = co_await sheet.Choice();
    co_return choice == Confirmed ? stars.Picked() : 0;
}

// Copying is what counts as sharing here, so closing the sheet gives false. The subject is shown
// above the text but isn't copied with it.
Task<bool> ServiceSheets::OfferToShare(std::string subject, std::string text) {
    Sheet& sheet = Open("Share", {900, 380});
    AddQuotation(sheet, subject + "\n\n" + text);
    sheet.AddAction("ShareCopyButton", Entry("copy"), Tone::Green, Confirmed);
    const bool taken = co_await sheet.Choice() == Confirmed;
    if (taken) {
        Utils::CopyToClipboard(text);
    }
    co_return taken;
}

// Shows the part before the first question mark: "page?a=1" appears as "page". Without one, find
// gives npos and substr keeps the whole string. Copying always takes the full `url`.
Task<> ServiceSheets::ShowLink(std::string url) {
    Sheet& sheet = Open("Link", {900, 260});
    // A query may hold a session id, which is copied but not shown.
    AddQuotation(sheet, url.substr(0, url.find('?')));
    sheet.AddAction("LinkCopyButton", Entry("copy"), Tone::Blue, Confirmed);
    if (co_await sheet.Choice() == Confirmed) {
        Utils::CopyToClipboard(url);
    }
}
