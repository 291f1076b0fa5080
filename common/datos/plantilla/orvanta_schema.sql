-- The shared database "orvanta.sqlite" as a program writes it when none is
-- there yet. genera_plantilla runs this script on a new database of
-- 1024-byte pages in UTF-8 and sets the user version to 2.
--
-- The programs read Entidades, Personas and Domicilios; the other tables
-- belong to the wider schema that the file shares with other programs and
-- must be there, empty, so those programs find them.

CREATE TABLE Presupuestos (
  id INTEGER PRIMARY KEY NOT NULL DEFAULT (1),
  fecha VARCHAR(20) DEFAULT (''),
  concepto VARCHAR(255) DEFAULT (''),
  persona VARCHAR(45) DEFAULT (''),
  domicilio VARCHAR(45) DEFAULT (''),
  entidad VARCHAR(45) DEFAULT (''),
  items TEXT DEFAULT (''),
  subtotal VARCHAR(35) DEFAULT (''),
  iva VARCHAR(25),
  envioytransporte VARCHAR(25) DEFAULT (''),
  total VARCHAR(25),
  fechadepago VARCHAR(20),
  precioentexto VARCHAR(128),
  firma VARCHAR(100),
  piedepagina VARCHAR(255),
  nombrelogo VARCHAR(100),
  id_membrete INTEGER NOT NULL DEFAULT 1,
  id_moneda INTEGER DEFAULT 1
);

CREATE TABLE Domicilios (
  id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE DEFAULT 1,
  pais VARCHAR(60) DEFAULT (null),
  provincia VARCHAR(60) DEFAULT (null),
  codigopostal VARCHAR(16) DEFAULT (''),
  calle VARCHAR(80) DEFAULT (null),
  entidad INT,
  ciudad VARCHAR(60)
);

CREATE TABLE Entidades (
  id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE DEFAULT 1,
  nombre VARCHAR(128) NOT NULL,
  rol INT NOT NULL,
  CUIT VARCHAR DEFAULT('')
);

CREATE TABLE Personas (
  id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE DEFAULT 1,
  entidad INT DEFAULT (0),
  apellido VARCHAR(100) DEFAULT (''),
  nombre VARCHAR(100) DEFAULT (''),
  Notas VARCHAR DEFAULT('')
);

CREATE TABLE Roles (
  id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE DEFAULT 1,
  nombre VARCHAR(60) NOT NULL
);

CREATE TABLE Bandas (
  id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE DEFAULT 1,
  tipo INTEGER NOT NULL DEFAULT 1,
  titulo VARCHAR DEFAULT (''),
  contenido TEXT DEFAULT (''),
  id_informe INTEGER NOT NULL DEFAULT 1
);

CREATE TABLE Membretes (
  id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE DEFAULT (1),
  empresa VARCHAR DEFAULT ('Orvanta S.R.L.'),
  direccion VARCHAR DEFAULT ('Av. Corrientes 1234, piso 5, C1043AAZ Buenos Aires'),
  telefono VARCHAR DEFAULT ('+54 11 4322-5870'),
  email VARCHAR DEFAULT ('contacto@orvanta.com.ar')
);

CREATE TABLE Logotipo (
  id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE DEFAULT 1,
  nombre VARCHAR NOT NULL DEFAULT ('')
);

CREATE TABLE Informes (
  id INTEGER PRIMARY KEY NOT NULL DEFAULT (1),
  titulo VARCHAR DEFAULT (''),
  bandas VARCHAR DEFAULT (''),
  fecha VARCHAR DEFAULT ('2000-01-01'),
  nombrelogo VARCHAR,
  id_membrete INTEGER NOT NULL DEFAULT 1
);

CREATE TABLE Moneda (
  id INTEGER PRIMARY KEY NOT NULL UNIQUE DEFAULT 1,
  signo CHAR NOT NULL,
  nombre CHAR NOT NULL
);

INSERT INTO Roles (id, nombre) VALUES (1, 'Cliente'), (2, 'Proveedor'), (3, 'Otro');

-- The programs write and read the database's texts as single bytes of
-- ISO-8859-1, not as UTF-8, so "dólar" must hold the byte 0xF3 for its "ó".
-- A literal in this UTF-8 script would store two bytes; the cast from a
-- blob stores the bytes as they are.
INSERT INTO Moneda (id, signo, nombre) VALUES (1, '$', 'peso'), (2, 'US$', CAST(X'64F36C6172' AS TEXT));

-- The ids that the other programs hand out next continue from these. The
-- roles inserted above with their own ids put Roles in this table too; it
-- does not belong there, hence the clean slate.
DELETE FROM sqlite_sequence;
INSERT INTO sqlite_sequence (name, seq) VALUES
  ('Bandas', 119),
  ('Entidades', 6),
  ('Domicilios', 5),
  ('Personas', 10),
  ('Membretes', 5),
  ('Logotipo', 12);
