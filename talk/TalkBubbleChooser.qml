import QtQuick
import Qt.labs.qmlmodels
import Lumora.talk

// The talk list's delegates, one per kind of bubble: the list reuses a row only for a row of
// the same kind, so scrolling moves bodies instead of building them again. A hidden row is an
// empty line.
DelegateChooser {
    id: chooser
    property LumoTalkController controller
    // The talk's window, which a window bubble knocks on too.
    property KnockWindowController knock
    role: "look"
    DelegateChoice { roleValue: "Text"; TalkTextBubble { controller: chooser.controller } }
    DelegateChoice { roleValue: "Stamp"; TalkStampBubble { controller: chooser.controller } }
    DelegateChoice { roleValue: "Picture"; TalkPictureBubble { controller: chooser.controller } }
    DelegateChoice { roleValue: "Call"; TalkCallBubble { controller: chooser.controller } }
    DelegateChoice { roleValue: "Reminder"; TalkReminderCard { controller: chooser.controller } }
    DelegateChoice { roleValue: "Window"; TalkWindowBubble { controller: chooser.controller; knock: chooser.knock } }
    DelegateChoice { roleValue: "Weather"; TalkWeatherCard { controller: chooser.controller } }
    DelegateChoice {
        roleValue: "Hidden"
        Item {
            required property int index
            width: ListView.view ? ListView.view.width : 0
            height: 0
            Accessible.ignored: true
        }
    }
}
