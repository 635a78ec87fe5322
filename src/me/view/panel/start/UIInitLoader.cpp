/*
 * Loads a fixed list of packages through the common loader and then runs the caller's
 * continuation, even if some did not arrive. loadInit gives the loader a handler that carries the
 * same list, and onLoaded goes through it to find what is missing, so the check covers just what
 * was requested.
 */
#include "me/view/panel/start/UIInitLoader.h"

#include "App.h"
#include "URI.h"
#include "fw/utils/ClassConst.h"
#include "fw/utils/JSONUtil.h"
#include "platform/data/Value.h"

namespace me::view::panel::start {

UIInitLoader& UIInitLoader::getInstance() {
    static UIInitLoader l;
    return l;
}

std::vector<std::string> UIInitLoader::packageUrls() {
    std::vector<std::string> urls{URI::fontUrl() + "font.rpk"};
    for (const char* lib : {"common", "common2", "common3", "clip", "btn", "comp"})
        urls.push_back(URI::osvanResPath() + lib + ".rpk");
    return urls;
}

void UIInitLoader::loadInit(std::function<void()> complete) {
    App::log().info(this, "开始加载初始化需要的资源");
    const auto urls = packageUrls();
    App::log().debug(this, urls.front());
    std::vector<osvan::core::managers::LoaderManager::AssetItem> items(urls.begin(), urls.end());
    // The handler holds its own copies of urls and complete, since it may run after loadInit has
    // returned. The plain this stays valid because the loader object is a static.
    App::commonLoader().loadAssets(
        items,
        osvan::core::handlers::Handler::make(
            [this, urls, complete](const osvan::core::handlers::HandlerArgs&) { onLoaded(urls, complete); }));
}

void UIInitLoader::onLoaded(const std::vector<std::string>& urls, const std::function<void()>& complete) {
    // Failures belong to one run and start empty; fonts_ is kept between runs, hence the search
    // before a font is added.
    failed_.clear();
    for (const auto& u : urls)
        if (App::commonLoader().getResLoaded(u).empty()) failed_.push_back(u);
    // The package registered its fonts when it loaded; the lookup confirms the one the game uses.
    if (App::asset().getClass(fw::utils::ClassConst::FONT_PTY)) {
        if (std::find(fonts_.begin(), fonts_.end(), fw::utils::ClassConst::FONT_PTY) == fonts_.end())
            fonts_.push_back(fw::utils::ClassConst::FONT_PTY);
    }
    auto list = platform::data::Value::array();
    for (const auto& f : fonts_)
        list.push(platform::data::Value(f));
    App::log().info(this, "嵌入字体列表：" + fw::utils::JSONUtil::encode(list));
    if (complete) complete();
}

}  // namespace me::view::panel::start
