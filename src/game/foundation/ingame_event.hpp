/*
 * Holds a fixed vocabulary of event texts as compile-time constants, plus an array that lists them
 * all for code that needs to walk or check the whole set. Nothing here runs or keeps state. The
 * constant's name shows where an event sits in the menus, while its value is the text itself, and
 * the two often differ, so neither can be worked out from the other. Each value is different from
 * the rest, which lets the text alone identify the event.
 */
#pragma once
// The names of the analytics events the game sends. Senders name the constant, never a literal;
// the text sent is the constant's value, which for most menu entries drops the menu path.
#include <array>
#include <string_view>

namespace game {

// A new event needs three edits: the constant, its entry in All, and the array's size. A constant
// left out of All still compiles and is simply not listed. An entry beyond the size fails to
// compile, and a size raised without an entry leaves an empty text at the end. The constants must
// stay above All, because its initialiser can only use members already declared. The views point
// at string literals, so they stay valid for the whole run and can be copied freely.
struct IngameEvent {
    static constexpr std::string_view AutoGoogleReg = "AutoGoogleReg";
    static constexpr std::string_view AutoOldGoogleReg = "AutoOldGoogleReg";
    // The value has no "Auto" in front, unlike the two automatic entries above, so a search for
    // texts starting with "Auto" misses this one.
    static constexpr std::string_view AutoAnonymousLogin = "AnonymousLogin";
    static constexpr std::string_view RegScreen = "RegScreen";
    static constexpr std::string_view FBReg = "FBReg";
    static constexpr std::string_view GoogleReg = "GoogleReg";
    static constexpr std::string_view MailReg = "MailReg";
    static constexpr std::string_view FirstMenu = "FirstMenu";
    static constexpr std::string_view LetsJumpMode = "LetsJumpMode";
    static constexpr std::string_view MainMenu = "MainMenu";
    // Entries directly under the main menu keep their full path as text: here, and for Options,
    // Profile, Traning, PlayTheWorld and the other first-level entries, name and value are the
    // same. The shortening starts one level further down.
    static constexpr std::string_view MainMenu_Info = "MainMenu_Info";
    static constexpr std::string_view MainMenu_Options = "MainMenu_Options";
    // The four options entries drop only "MainMenu_" and keep "Options_", so their texts still
    // share a prefix.
    static constexpr std::string_view MainMenu_Options_FixedCamera = "Options_FixedCamera";
    static constexpr std::string_view MainMenu_Options_Notification = "Options_Notification";
    static constexpr std::string_view MainMenu_Options_Privacy = "Options_Privacy";
    static constexpr std::string_view MainMenu_Options_DeleteAccount = "Options_DeleteAccount";
    static constexpr std::string_view MainMenu_Profile = "MainMenu_Profile";
    // This entry and the next keep just their last part, so nothing in the text says they belong
    // to the profile menu.
    static constexpr std::string_view MainMenu_Profile_MainProfile = "MainProfile";
    static constexpr std::string_view MainMenu_Profile_ConstructorProfile = "ConstructorProfile";
    // Keeps its parent in the text, unlike its two neighbours.
    static constexpr std::string_view MainMenu_Profile_ProfileSkins = "Profile_ProfileSkins";
    static constexpr std::string_view MainMenu_Traning = "MainMenu_Traning";
    static constexpr std::string_view MainMenu_Traning_TraningLetsJump = "TraningLetsJump";
    // Loses more than the path: the last part of the name starts with "Traning", and the value
    // drops that too. The Random entry below keeps it, so the two texts under the same parent
    // start differently.
    static constexpr std::string_view MainMenu_Traning_TraningLetsJumpTraningLevels = "LetsJumpTraningLevels";
    static constexpr std::string_view MainMenu_Traning_TraningLetsJumpRandom = "TraningLetsJumpRandom";
    static constexpr std::string_view MainMenu_Traning_TraningChallenge = "TraningChallenge";
    static constexpr std::string_view MainMenu_Traning_TraningChallengeInGame = "TraningChallengeInGame";
    static constexpr std::string_view MainMenu_PlayTheWorld = "MainMenu_PlayTheWorld";
    // Each list has one event of its own and, except for RandomList, a second one ending in
    // InGame. List texts are the bare last part of the name.
    static constexpr std::string_view MainMenu_PlayTheWorld_BlueList = "BlueList";
    // The blue and grey InGame texts repeat the list's name in front, as in
    // "BlueList_BlueListInGame". The yellow, orange, all, popular and liked ones do not, so a text
    // built from the list's name by one pattern would be wrong for some of them.
    static constexpr std::string_view MainMenu_PlayTheWorld_BlueList_BlueListInGame =
        "BlueList_BlueListInGame";
    static constexpr std::string_view MainMenu_PlayTheWorld_GreyList = "GreyList";
    static constexpr std::string_view MainMenu_PlayTheWorld_GreyList_GreyListInGame =
        "GreyList_GreyListInGame";
    static constexpr std::string_view MainMenu_PlayTheWorld_YellowList = "YellowList";
    static constexpr std::string_view MainMenu_PlayTheWorld_YellowList_YellowListInGame = "YellowListInGame";
    static constexpr std::string_view MainMenu_PlayTheWorld_OrangeList = "OrangeList";
    static constexpr std::string_view MainMenu_PlayTheWorld_OrangeList_OrangeListInGame = "OrangeListInGame";
    static constexpr std::string_view MainMenu_PlayTheWorld_AllList = "AllList";
    static constexpr std::string_view MainMenu_PlayTheWorld_AllList_AllListInGame = "AllListInGame";
    static constexpr std::string_view MainMenu_PlayTheWorld_PopularList = "PopularList";
    static constexpr std::string_view MainMenu_PlayTheWorld_PopularList_PopularListInGame =
        "PopularListInGame";
    static constexpr std::string_view MainMenu_PlayTheWorld_LikedList = "LikedList";
    static constexpr std::string_view MainMenu_PlayTheWorld_LikedList_LikedListInGame = "LikedListInGame";
    // Has no InGame partner, so code pairing lists with their InGame events must allow for it.
    static constexpr std::string_view MainMenu_PlayTheWorld_RandomList = "RandomList";
    // The only entry under PlayTheWorld whose text keeps that parent's name.
    static constexpr std::string_view MainMenu_PlayTheWorld_LevelOfTheDay = "PlayTheWorld_LevelOfTheDay";
    static constexpr std::string_view MainMenu_PlayTheWorld_PlayEndlessLevel = "PlayEndlessLevel";
    // The PTW at the front of this text and the next is what tells them from the separate
    // DaylyGameMenu and DaylyGameInGame events further down.
    static constexpr std::string_view MainMenu_PlayTheWorld_PTWDaylyGameMenu = "PTWDaylyGameMenu";
    static constexpr std::string_view MainMenu_PlayTheWorld_PTWDaylyGameMenu_PTWDaylyGameInGame =
        "PTWDaylyGameInGame";
    static constexpr std::string_view MainMenu_Constructor = "MainMenu_Constructor";
    // The constructor entries carry only their last part, with no common prefix to group them by.
    static constexpr std::string_view MainMenu_Constructor_CreateNewLevels = "CreateNewLevels";
    static constexpr std::string_view MainMenu_Constructor_InConstructor = "InConstructor";
    static constexpr std::string_view MainMenu_Constructor_LevelSavedPlay = "LevelSavedPlay";
    // Spelled "Leve" in both name and value, while its neighbours have "Level", so matching on
    // "LevelSaved" finds the entry above but not this one.
    static constexpr std::string_view MainMenu_Constructor_LeveSavedNoPlay = "LeveSavedNoPlay";
    static constexpr std::string_view MainMenu_Constructor_LevelUploaded = "LevelUploaded";
    static constexpr std::string_view MainMenu_Constructor_BackToConstructor = "BackToConstructor";
    static constexpr std::string_view MainMenu_PlayYourLevels = "MainMenu_PlayYourLevels";
    static constexpr std::string_view MainMenu_PlayYourLevels_PlayYourLevelsInGame = "PlayYourLevelsInGame";
    static constexpr std::string_view MainMenu_Ladder = "MainMenu_Ladder";
    // The ladder texts have no shared prefix: three start with "Ladder" and two end with it.
    static constexpr std::string_view MainMenu_Ladder_LadderConstructor = "LadderConstructor";
    static constexpr std::string_view MainMenu_Ladder_LadderYellow = "LadderYellow";
    static constexpr std::string_view MainMenu_Ladder_LadderOrange = "LadderOrange";
    static constexpr std::string_view MainMenu_Ladder_MainLadder = "MainLadder";
    static constexpr std::string_view MainMenu_Ladder_EndlessLadder = "EndlessLadder";
    static constexpr std::string_view MainMenu_Social = "MainMenu_Social";
    // Like the options entries, these keep their parent's name, so "Social_" finds all five of
    // them but not MainMenu_Social itself.
    static constexpr std::string_view MainMenu_Social_GooglePlay = "Social_GooglePlay";
    static constexpr std::string_view MainMenu_Social_FB = "Social_FB";
    static constexpr std::string_view MainMenu_Social_Discord = "Social_Discord";
    static constexpr std::string_view MainMenu_Social_Telegram = "Social_Telegram";
    static constexpr std::string_view MainMenu_Social_Youtube = "Social_Youtube";
    static constexpr std::string_view MainMenu_ShareMain = "MainMenu_ShareMain";
    static constexpr std::string_view MainMenu_Shop = "MainMenu_Shop";
    // From here to the ads entries, name and value are identical.
    static constexpr std::string_view DaylyGameMenu = "DaylyGameMenu";
    static constexpr std::string_view DaylyGameInGame = "DaylyGameInGame";
    static constexpr std::string_view DaylyGameSkins = "DaylyGameSkins";
    static constexpr std::string_view SkinBought = "SkinBought";
    static constexpr std::string_view GameWin = "GameWin";
    static constexpr std::string_view GameLoss = "GameLoss";
    static constexpr std::string_view ShareInGameWin = "ShareInGameWin";
    static constexpr std::string_view ShareInGameLoss = "ShareInGameLoss";
    // Four kinds of ad event, each with a success and a failure text. The success ones are spelled
    // "Sucessfull", and a comparison against the text must match that letter for letter.
    static constexpr std::string_view Ads_Rwd_Sucessfull = "Ads_Rwd_Sucessfull";
    static constexpr std::string_view Ads_Rwd_Failed = "Ads_Rwd_Failed";
    static constexpr std::string_view Ads_RwdIntr_Sucessfull = "Ads_RwdIntr_Sucessfull";
    static constexpr std::string_view Ads_RwdIntr_Failed = "Ads_RwdIntr_Failed";
    static constexpr std::string_view Ads_Intr_Sucessfull = "Ads_Intr_Sucessfull";
    static constexpr std::string_view Ads_Intr_Failed = "Ads_Intr_Failed";
    static constexpr std::string_view Ads_Bnr_Sucessfull = "Ads_Bnr_Sucessfull";
    static constexpr std::string_view Ads_Bnr_Failed = "Ads_Bnr_Failed";
    // The answer is sent as Yes or No: the text drops "Request" and replaces "Approved" and
    // "Canceled", so these two values can't be found by searching for the last part of their
    // names.
    static constexpr std::string_view Notifications_Request_Approved = "Notifications_Yes";
    static constexpr std::string_view Notifications_Request_Canceled = "Notifications_No";

    /// Every entry, in declaration order.
    static constexpr std::array<std::string_view, 87> All = {
        AutoGoogleReg,
        AutoOldGoogleReg,
        AutoAnonymousLogin,
        RegScreen,
        FBReg,
        GoogleReg,
        MailReg,
        FirstMenu,
        LetsJumpMode,
        MainMenu,
        MainMenu_Info,
        MainMenu_Options,
        MainMenu_Options_FixedCamera,
        MainMenu_Options_Notification,
        MainMenu_Options_Privacy,
        MainMenu_Options_DeleteAccount,
        MainMenu_Profile,
        MainMenu_Profile_MainProfile,
        MainMenu_Profile_ConstructorProfile,
        MainMenu_Profile_ProfileSkins,
        MainMenu_Traning,
        MainMenu_Traning_TraningLetsJump,
        MainMenu_Traning_TraningLetsJumpTraningLevels,
        MainMenu_Traning_TraningLetsJumpRandom,
        MainMenu_Traning_TraningChallenge,
        MainMenu_Traning_TraningChallengeInGame,
        MainMenu_PlayTheWorld,
        MainMenu_PlayTheWorld_BlueList,
        MainMenu_PlayTheWorld_BlueList_BlueListInGame,
        MainMenu_PlayTheWorld_GreyList,
        MainMenu_PlayTheWorld_GreyList_GreyListInGame,
        MainMenu_PlayTheWorld_YellowList,
        MainMenu_PlayTheWorld_YellowList_YellowListInGame,
        MainMenu_PlayTheWorld_OrangeList,
        MainMenu_PlayTheWorld_OrangeList_OrangeListInGame,
        MainMenu_PlayTheWorld_AllList,
        MainMenu_PlayTheWorld_AllList_AllListInGame,
        MainMenu_PlayTheWorld_PopularList,
        MainMenu_PlayTheWorld_PopularList_PopularListInGame,
        MainMenu_PlayTheWorld_LikedList,
        MainMenu_PlayTheWorld_LikedList_LikedListInGame,
        MainMenu_PlayTheWorld_RandomList,
        MainMenu_PlayTheWorld_LevelOfTheDay,
        MainMenu_PlayTheWorld_PlayEndlessLevel,
        MainMenu_PlayTheWorld_PTWDaylyGameMenu,
        MainMenu_PlayTheWorld_PTWDaylyGameMenu_PTWDaylyGameInGame,
        MainMenu_Constructor,
        MainMenu_Constructor_CreateNewLevels,
        MainMenu_Constructor_InConstructor,
        MainMenu_Constructor_LevelSavedPlay,
        MainMenu_Constructor_LeveSavedNoPlay,
        MainMenu_Constructor_LevelUploaded,
        MainMenu_Constructor_BackToConstructor,
        MainMenu_PlayYourLevels,
        MainMenu_PlayYourLevels_PlayYourLevelsInGame,
        MainMenu_Ladder,
        MainMenu_Ladder_LadderConstructor,
        MainMenu_Ladder_LadderYellow,
        MainMenu_Ladder_LadderOrange,
        MainMenu_Ladder_MainLadder,
        MainMenu_Ladder_EndlessLadder,
        MainMenu_Social,
        MainMenu_Social_GooglePlay,
        MainMenu_Social_FB,
        MainMenu_Social_Discord,
        MainMenu_Social_Telegram,
        MainMenu_Social_Youtube,
        MainMenu_ShareMain,
        MainMenu_Shop,
        DaylyGameMenu,
        DaylyGameInGame,
        DaylyGameSkins,
        SkinBought,
        GameWin,
        GameLoss,
        ShareInGameWin,
        ShareInGameLoss,
        Ads_Rwd_Sucessfull,
        Ads_Rwd_Failed,
        Ads_RwdIntr_Sucessfull,
        Ads_RwdIntr_Failed,
        Ads_Intr_Sucessfull,
        Ads_Intr_Failed,
        Ads_Bnr_Sucessfull,
        Ads_Bnr_Failed,
        Notifications_Request_Approved,
        Notifications_Request_Canceled,
    };
};

}  // namespace game
