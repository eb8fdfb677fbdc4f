import Lumora.screens

// A page of hers from the talk menu, under a bar with the entry's name.
WebSheet {
    controller: OutsidePageController { id: page; objectName: "outsidePageController" }
    title: page.title
    pageName: page.title + "のページ"
    names: "outsidePage"
}
