import Lumora.screens

// The notices over the talk: the news page under the bar.
WebSheet {
    controller: OsiraseController { objectName: "osiraseController" }
    title: "お知らせ"
    pageName: "お知らせのページ"
    names: "osirase"
}
