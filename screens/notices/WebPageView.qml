import QtQuick
import QtWebView
import Lumora.screens

// The platform's web view on the page's address; what it reports goes to the page's controller,
// which reads the page's messages from it.
WebView {
    id: view
    property SampleWebView page

    url: page ? page.address : ""
    onLoadingChanged: request => {
        page.watch(view)
        page.loadingChanged(request.url, request.status, request.errorString)
        if (request.status === WebView.LoadSucceededStatus)
            view.runJavaScript(page.loadedScript, result => page.handleMessage(String(result)))
    }
}
