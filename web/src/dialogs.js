// Message boxes as <dialog>s: the text, the title and the buttons; the
// answer comes back as a promise.
const $ = (id) => document.getElementById(id);

function ask(title, text, buttons) {
  const dialog = $('MessageDialog');
  $('MessageTitle').textContent = title;
  $('MessageText').textContent = text;
  const box = $('MessageButtons');
  box.textContent = '';
  for (const [value, caption] of buttons) {
    const b = document.createElement('button');
    b.value = value;
    b.textContent = caption;
    box.append(b);
  }
  dialog.returnValue = '';
  const opener = document.activeElement;
  dialog.showModal();
  box.firstChild.focus();
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => {
      opener?.focus?.();
      resolve(dialog.returnValue);
    }, { once: true });
  });
}

export const showMessage = (title, text) => ask(title, text, [['ok', 'OK']]);
