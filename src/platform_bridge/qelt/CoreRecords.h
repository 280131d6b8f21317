/*
 * Plain data without methods, grouped by operation: pushed game lists, sharing, privacy,
 * permissions, location and game club buttons. Larger records are built from smaller ones, as
 * PushConfig is from GameConfig and PushListItem. Initialisers give the values that a record has
 * until something sets them.
 */
#pragma once

#include <string>
#include <vector>

/// What the core service's operations exchange with the Java side, through engine::ToJson and FromJson.
namespace game::Qelt {

struct GameConfig {
    std::string pelgame_ad_flag;
    std::string config;
    std::string cash;
    std::string late_config;
    std::string level_config;
};

// Every field is text, so a reader that needs a number or a flag has to convert it.
struct PushListItem {
    std::string gameIntroduce;
    std::string pushAppID;
    std::string extraData;
    std::string openPath;
    std::string icon;
    std::string gameStar;
    std::string plist;
    std::string gameName;
    std::string param;
    std::string pushImage;
    std::string extra;
    std::string id;
    std::string open;
    std::string placement;
};

// All the lists hold the same item type, so one routine can handle an entry from any of them.
struct PushConfig {
    GameConfig gameConfig;
    std::vector<PushListItem> splashList;
    std::vector<PushListItem> moregameList;
    std::vector<PushListItem> plaquetimesList;
    std::vector<PushListItem> fungameList;
    std::vector<PushListItem> moregroupList;
    std::vector<PushListItem> hotgameList;
    std::string projectStatus;
    std::string plaqueRate;
    std::vector<PushListItem> bannerList;
    std::vector<PushListItem> plaqueList;
    std::vector<PushListItem> iconList;
    std::vector<PushListItem> topList;
    std::vector<PushListItem> grouppageList;
    std::vector<PushListItem> bottomList;
    std::vector<PushListItem> videoList;
    std::string projectVer;
};

struct GameSystemShareInfo {
    std::string sharePos;
    std::string shareLoginId;
    std::string imageUrl;
    std::string title;
    std::string imageUrlId;
    std::string shareGiftInfo;
};

// The title, colour and header have usable defaults; company starts empty.
struct PrivacyConfig {
    std::string company;
    std::string title = "隐私政策";
    std::string headerBgColor = "#1E90FF";
    bool isShowHeader = true;
};

struct PermissionItem {
    std::string permission;
    // Starts at -1 so that an item nobody filled in differs from one that holds 0.
    int grantResult = -1;
};

struct Permission {
    int requestCode = 0;
    int status = -1;
    std::vector<PermissionItem> list;
};

struct Location {
    std::string city;
    std::string country_code;
    std::string country_name;
    // Latitude and longitude are text and must be parsed before any arithmetic.
    std::string latitude;
    std::string longitude;
    std::string province;
};

struct LocationInfo {
    std::string ip;
    Location location;
};

// Position and size start at 0, so a style left as it is describes an empty box; width and height
// have to be set.
struct GameClubStyle {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string backgroundColor;
    std::string borderColor;
    int borderWidth = 0;
    int borderRadius = 0;
    std::string color;
    std::string textAlign = "center";
    int fontSize = 16;
    int lineHeight = 40;
};

struct GameClubText {
    GameClubStyle style;
    // Here and in GameClubImage the type is preset to match the record, and callers can leave it
    // alone.
    std::string type = "text";
    std::string text;
};

struct GameClubImage {
    GameClubStyle style;
    std::string type = "image";
    std::string image = "images/green.png";
    std::string icon = "green";
};

} // namespace game::Qelt
