// The help window: the desktop's topics, rendered at build time into
// help.json. F1 shows the topic of the control with the focus.
const $ = (id) => document.getElementById(id);

// The topics' colours for a dark page: the title blue and the samples'
// colours lightened to keep their contrast.
const TopicStyle = `
  :host { display: block; }
  @media (prefers-color-scheme: dark) {
    [style*="color:#0000ff"], [style*="color:#0000FF"] { color: #9cc2ff !important; }
    [style*="color:#000080"] { color: #b0b8ff !important; }
    [style*="color:#000000"] { color: #ececec !important; }
  }`;

export class HelpViewer {
  constructor(help) {
    this.help = help;
    this.byId = new Map();
    for (const topic of help.topics) for (const id of topic.ids) this.byId.set(id, topic);
    $('HelpNav').addEventListener('click', (e) => {
      const name = e.target.closest('button')?.dataset.topic;
      if (name) this.render(help.ids[name]);
    });
  }

  render(id) {
    const topic = this.byId.get(id) ?? this.byId.get(this.help.ids.General);
    // The topics are this program's own texts, built with it (no user text);
    // a shadow root keeps their style sheet to themselves.
    const host = $('HelpText');
    const root = host.shadowRoot ?? host.attachShadow({ mode: 'open' });
    root.innerHTML = `<style>${TopicStyle}</style>${topic ? topic.html : ''}`;
    host.setAttribute('aria-label', topic?.title || 'Help');
    host.focus();
  }

  show(id) {
    const dialog = $('HelpDialog');
    if (!dialog.open) dialog.showModal();
    this.render(id);
  }

  showFor(element) {
    const owner = element?.closest?.('[data-help]');
    const name = owner?.dataset.help ?? 'MainWindow';
    this.show(this.help.ids[name] ?? this.help.ids.General);
  }
}
