import QtQuick
import Lumora.ui

// The drawings of the app-wide popups and the loading overlay; each follows its state in the
// manager, and its buttons call the manager's close operations.
Item {
    id: popups
    // The manager whose popups these are (a singleton, so handed in as an object).
    required property var manager
    anchors.fill: parent

    LoadingOverlay { controller: popups.manager.Loading }

    PopupWindow {
        objectName: "networkPopup"
        controller: popups.manager.PopUpNetworkError
        title: "通信エラー"
        message: "インターネットに接続できません。\n電波の良いところで、もう一度お試しください。"
        primaryText: "リトライ"
        onPrimary: popups.manager.PopUpNetworkClose()
    }
    PopupWindow {
        objectName: "timeOutPopup"
        controller: popups.manager.PopUpTimeOutError
        title: "タイムアウト"
        message: "通信がタイムアウトしました。\nしばらくしてから、もう一度お試しください。"
        onPrimary: popups.manager.PopUpTimeOutClose()
    }
    PopupWindow {
        objectName: "maintancePopup"
        controller: popups.manager.PopupMaintance
        title: "メンテナンス中"
        message: "ただいまメンテナンス中です。\n終了まで、いましばらくお待ちください。"
        onPrimary: popups.manager.PopupMaintanceClose()
    }
    PopupWindow {
        objectName: "updatePopup"
        controller: popups.manager.PopupUpdate
        title: "アップデートのお知らせ"
        message: "新しいバージョンが公開されています。\nストアから最新版に更新してね。"
        primaryText: "ストアへ"
        onPrimary: popups.manager.PopupUpdateClose()
    }
    PopupWindow {
        objectName: "weatherPopup"
        controller: popups.manager.PopupWeather
        title: "お天気"
        message: "お天気の情報を取得できませんでした。\nしばらくしてから、もう一度お試しください。"
        primaryText: "閉じる"
        onPrimary: popups.manager.PopUpWeatherHidden()
    }
    PopupWindow {
        objectName: "locationPopup"
        controller: popups.manager.PopUpLocation
        title: "位置情報"
        message: "位置情報を取得できませんでした。\n設定から位置情報の利用を許可してください。"
        primaryText: "設定"
        secondaryText: "閉じる"
        onPrimary: popups.manager.PopUpLocationMove()
        onSecondary: popups.manager.PopUpLocationHidden()
    }
    PopupWindow {
        objectName: "requestPopup"
        controller: popups.manager.PopupRequest
        title: "位置情報の利用"
        message: "あなたの街のお天気をお知らせするために、位置情報を使います。\n設定から許可してね。"
        primaryText: "設定を開く"
        secondaryText: "あとで"
        onPrimary: popups.manager.OpenLocationSetting()
        onSecondary: popups.manager.PopUpLocationRequestClose()
    }
    PopupWindow {
        objectName: "debugPopup"
        controller: popups.manager.DebugPopup
        title: "Debug"
        message: popups.manager.DebugText
        primaryText: "閉じる"
        onPrimary: popups.manager.CloseDebug()
    }
}
