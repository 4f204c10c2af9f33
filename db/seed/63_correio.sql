-- Mail delivery of the demo companies: both hand their notifications to the
-- mail sink that `make run` starts on this machine (port 2525, no encryption,
-- no login), which keeps every message as an .eml file.
INSERT INTO morva.correio_empresa (codigo_empresa, servidor_smtp, porta, seguranca, usuario, remetente, envio_ativo)
VALUES (1, '127.0.0.1', 2525, 'NENHUMA', NULL, 'compras@morva.example', 1),
       (2, '127.0.0.1', 2525, 'NENHUMA', NULL, 'compras.cd@morva.example', 1);
